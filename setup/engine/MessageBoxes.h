#pragma once
// The engine's message boxes: UTF-8 texts, the Windows button and answer numbers. The
// headless implementation records every box and answers from a queue (IDOK when empty).

#include <deque>
#include <memory>
#include <string>
#include <vector>

inline constexpr unsigned MB_OK = 0x0;
inline constexpr unsigned MB_OKCANCEL = 0x1;
inline constexpr unsigned MB_YESNO = 0x4;
inline constexpr unsigned MB_ICONERROR = 0x10;
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    virtual int show(const std::string& text, const std::string& caption, unsigned style) = 0;
};

class HeadlessMessageBoxes : public MessageBoxes {
public:
    struct Shown {
        std::string text;
        std::string caption;
        unsigned style = 0;
    };

    int show(const std::string& text, const std::string& caption, unsigned style) override;

    std::vector<Shown> shown;
    std::deque<int> answers;
};

// The engine's boxes; headless until a windowed implementation is installed.
MessageBoxes& TheMessageBoxes();
void SetMessageBoxes(std::unique_ptr<MessageBoxes> boxes);
