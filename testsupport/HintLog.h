#pragma once
// An observer that writes down each notification it hears: the hint and its first argument.

#include "framework/core/Observer.h"

#include <utility>
#include <vector>

class CHintLog : public CObserver {
public:
    void Update(int, CSubject*, int hint, DWORD_PTR first, DWORD_PTR) override
    {
        m_heard.emplace_back(hint, static_cast<int>(static_cast<INT_PTR>(first)));
    }
    std::vector<std::pair<int, int>> m_heard;
};
