/*
 * Gives pairs and triples of integers the arithmetic of small vectors, usable in constant
 * expressions. The operators return new values, while the setters change the object in place.
 * Components are plain ints, so sums, products and negations must stay within the range of int.
 */
#pragma once

namespace Dorvi {

/// A pair of integers. Division truncates, and dividing by 0 gives zeros.
struct Vector2Int {
    int x = 0;
    int y = 0;

    // Only declared here, because the type is incomplete inside its own body; the definition
    // follows the struct.
    static const Vector2Int zero;

    constexpr void Set(int newX, int newY) { *this = {newX, newY}; }

    /// An index that names no component reads 0 and writes nothing.
    constexpr int operator[](int index) const { return index == 0 ? x : index == 1 ? y : 0; }
    // On {4, 5}, index 1 and value 9 call Set(4, 9); index 7 calls Set(4, 5), which changes
    // nothing.
    constexpr void SetAt(int index, int value) { Set(index == 0 ? value : x, index == 1 ? value : y); }

    constexpr Vector2Int operator+(Vector2Int o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2Int operator-(Vector2Int o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2Int operator-() const { return {-x, -y}; }
    constexpr Vector2Int operator*(int s) const { return {x * s, y * s}; }
    // {-7, 5} / 2 gives {-3, 2}. The test comes first because integer division by 0 is undefined.
    constexpr Vector2Int operator/(int s) const { return s == 0 ? Vector2Int() : Vector2Int{x / s, y / s}; }
    constexpr bool operator==(const Vector2Int&) const = default;
    friend constexpr Vector2Int operator*(int s, Vector2Int v) { return v * s; }

    template <class Fields>
    void Bind(Fields& fields) {
        // Components go by reference, so `fields` can read or write them. Its first call must
        // return something that can be called again.
        fields("x", x)("y", y);
    }
};

inline constexpr Vector2Int Vector2Int::zero{};

/// Three integers, which behave as those of `Vector2Int` do.
struct Vector3Int {
    int x = 0;
    int y = 0;
    int z = 0;

    static const Vector3Int zero;

    constexpr void Set(int newX, int newY, int newZ) { *this = {newX, newY, newZ}; }

    // Index 2 is answered here, and the rest go to the pair, which reads 0 for an index such as 3.
    constexpr int operator[](int index) const { return index == 2 ? z : Vector2Int{x, y}[index]; }
    constexpr void SetAt(int index, int value) {
        Set(index == 0 ? value : x, index == 1 ? value : y, index == 2 ? value : z);
    }

    constexpr Vector3Int operator+(Vector3Int o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3Int operator-(Vector3Int o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3Int operator-() const { return {-x, -y, -z}; }
    constexpr Vector3Int operator*(int s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3Int operator/(int s) const { return s == 0 ? Vector3Int() : Vector3Int{x / s, y / s, z / s}; }
    constexpr bool operator==(const Vector3Int&) const = default;
    friend constexpr Vector3Int operator*(int s, Vector3Int v) { return v * s; }
};

inline constexpr Vector3Int Vector3Int::zero{};

}  // namespace Dorvi
