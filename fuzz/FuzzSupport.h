#pragma once
// What the harnesses share: the entry point they define, a check that stops the run with a
// message, and a reader that takes typed pieces from the front of an input.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

[[noreturn]] inline void FuzzCheckFailed(const char* condition, const char* file, int line)
{
    std::fprintf(stderr, "%s:%d: check failed: %s\n", file, line, condition);
    std::abort();
}

// A property every input must keep; a failure is a finding.
#define FUZZ_CHECK(condition) ((condition) ? void(0) : FuzzCheckFailed(#condition, __FILE__, __LINE__))

class CFuzzInput {
public:
    CFuzzInput(const std::uint8_t* data, std::size_t size) : m_rest(reinterpret_cast<const char*>(data), size) {}

    // 0 once the input is used up.
    std::uint8_t TakeByte()
    {
        if (m_rest.empty())
            return 0;
        const auto byte = static_cast<std::uint8_t>(m_rest.front());
        m_rest.remove_prefix(1);
        return byte;
    }
    // The next 8 bytes as a double; 0 when fewer remain.
    double TakeDouble()
    {
        double value = 0.0;
        if (m_rest.size() < sizeof value)
            return value;
        std::memcpy(&value, m_rest.data(), sizeof value);
        m_rest.remove_prefix(sizeof value);
        return value;
    }
    // Up to the separator (or the end), which is used up too.
    std::string_view TakeText(char separator)
    {
        const std::size_t end = std::min(m_rest.find(separator), m_rest.size());
        const std::string_view text = m_rest.substr(0, end);
        m_rest.remove_prefix(std::min(end + 1, m_rest.size()));
        return text;
    }
    std::string_view Rest() const { return m_rest; }

private:
    std::string_view m_rest;
};
