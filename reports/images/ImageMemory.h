#pragma once
// Images read from and written to bytes in memory, through the same C streams as files.

#include "platform/win32/WinTypes.h"

#include <cstddef>
#include <vector>

class CImage;

// ReadFile on the bytes; consumed (when given) receives how many bytes the format read.
int ReadImageBytes(CImage& image, const BYTE* bytes, std::size_t size, int format, std::size_t* consumed = nullptr);
// WriteFile into bytes; empty when the image could not be written.
std::vector<BYTE> WriteImageBytes(CImage& image, int format);
