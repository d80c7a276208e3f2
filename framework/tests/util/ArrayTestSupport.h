#pragma once
// Arrays in tests: one built from a list, and the elements of a number or text array as a
// vector to compare.

#include "framework/util/NumberArray.h"
#include "platform/mfc/StringArray.h"

#include <initializer_list>
#include <string>
#include <vector>

template <class Array, class T>
Array MakeArray(std::initializer_list<T> elements)
{
    Array array;
    for (const T& element : elements)
        array.Add(element);
    return array;
}

template <class T>
std::vector<T> Values(const TNumberArray<T>& array)
{
    return std::vector<T>(array.begin(), array.end());
}

inline std::vector<std::string> Texts(const CStringArray& array)
{
    std::vector<std::string> texts;
    for (const CString& text : array)
        texts.push_back(text.str());
    return texts;
}
