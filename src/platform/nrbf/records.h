#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/nrbf/nrbf.h"

// What the reader and the writer both know about the stream.
namespace Platform::Nrbf {

enum class Tag : uint8_t {
    Header = 0,
    ClassWithId = 1,
    SystemClassWithTypes = 4,
    ClassWithTypes = 5,
    String = 6,
    Array = 7,
    TypedPrimitive = 8,
    Reference = 9,
    Null = 10,
    End = 11,
    Library = 12,
    FewNulls = 13,
    ManyNulls = 14,
    PrimitiveArray = 15,
    ObjectArray = 16,
    StringArray = 17,
};

inline constexpr int32_t kMajorVersion = 1;
inline constexpr int32_t kMinorVersion = 0;

/// How many bytes the primitive takes in a stream. Throws `Error` for one that has no fixed size.
size_t SizeOf(Primitive primitive);

}  // namespace Platform::Nrbf
