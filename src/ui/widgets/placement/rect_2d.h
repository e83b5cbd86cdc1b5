/*
 * Stores the centre and size together with the four edges derived from them, so that `IsInRect`
 * needs only comparisons. The setters go through `Change`, which keeps the edges in step.
 */
#pragma once

namespace Dorvi {

/// A rectangle kept by its centre and size.
class Rect2D {
public:
    constexpr Rect2D(float x, float y, float width, float height) : m_X(x), m_Y(y), m_Width(width), m_Height(height) {
        UpdateValue();
    }

    constexpr float x() const { return m_X; }
    constexpr void SetX(float x) { Change(m_X, x); }
    constexpr float y() const { return m_Y; }
    constexpr void SetY(float y) { Change(m_Y, y); }
    constexpr float width() const { return m_Width; }
    constexpr void SetWidth(float width) { Change(m_Width, width); }
    constexpr float height() const { return m_Height; }
    constexpr void SetHeight(float height) { Change(m_Height, height); }

    constexpr float xMin() const { return m_MinX; }
    constexpr float xMax() const { return m_MaxX; }
    constexpr float yMin() const { return m_MinY; }
    constexpr float yMax() const { return m_MaxY; }

    /// The edges count as inside.
    constexpr bool IsInRect(float x, float y) const { return m_MinX <= x && x <= m_MaxX && m_MinY <= y && y <= m_MaxY; }

    // A centre x of 10 with a width of 4 gives edges at 8 and 12. A negative width would put the
    // minimum above the maximum, and then no point counts as inside.
    constexpr void UpdateValue() {
        m_MinX = m_X - m_Width / 2;
        m_MaxX = m_X + m_Width / 2;
        m_MinY = m_Y - m_Height / 2;
        m_MaxY = m_Y + m_Height / 2;
    }

private:
    // Takes the field by reference, so one function serves all four setters. Assigning a field
    // without it would leave the edges stale.
    constexpr void Change(float& field, float value) {
        field = value;
        UpdateValue();
    }

    float m_X, m_Y, m_Width, m_Height;
    float m_MinX = 0, m_MinY = 0, m_MaxX = 0, m_MaxY = 0;
};

}  // namespace Dorvi
