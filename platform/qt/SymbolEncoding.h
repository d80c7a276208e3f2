#pragma once
// The Symbol font's encoding: which character each of its 256 codes draws.

// The code point the Symbol font draws for a byte; the byte's Windows-1252 character where
// the font has none of its own.
char32_t SymbolToCodePoint(unsigned char byte);
