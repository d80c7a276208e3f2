/*
 * Names the one-byte tags that say which kind of value follows in a binary form stream, and the
 * signature text, as compile-time constants that sources can share by including the header.
 */
#pragma once
// The value tags of the binary form stream and its signature.

#include <cstdint>
#include <string_view>

inline constexpr std::string_view FormSignature = "TPF0";

namespace FormValueTag {
// The numbers are part of the stream format, so changing one would change the meaning of existing
// streams.
inline constexpr std::uint8_t Null = 0;
inline constexpr std::uint8_t List = 1;
inline constexpr std::uint8_t Int8 = 2;
inline constexpr std::uint8_t Int16 = 3;
inline constexpr std::uint8_t Int32 = 4;
inline constexpr std::uint8_t Extended = 5;
inline constexpr std::uint8_t String = 6;
inline constexpr std::uint8_t Ident = 7;
// Each truth value has its own tag, where the text reader uses one Boolean kind with an integer.
inline constexpr std::uint8_t False = 8;
inline constexpr std::uint8_t True = 9;
inline constexpr std::uint8_t Binary = 10;
inline constexpr std::uint8_t Set = 11;
inline constexpr std::uint8_t LString = 12;
inline constexpr std::uint8_t Nil = 13;
inline constexpr std::uint8_t Collection = 14;
inline constexpr std::uint8_t Single = 15;
inline constexpr std::uint8_t Currency = 16;
inline constexpr std::uint8_t Date = 17;
inline constexpr std::uint8_t WString = 18;
inline constexpr std::uint8_t Int64 = 19;
inline constexpr std::uint8_t Utf8String = 20;
inline constexpr std::uint8_t Double = 21;
}
