#pragma once
// The screen device: a measuring device for the whole screen, made for one operation and
// released at its end. The toolkit's layer installs how it is made when the program starts
// (platform/qt); tests install a recording device. Until one is installed there is no screen.

#include <functional>
#include <memory>
#include <utility>

class CDC;

using TScreenDCFactory = std::function<std::unique_ptr<CDC>()>;

// Answers the factory installed before (empty for none).
TScreenDCFactory SetScreenDCFactory(TScreenDCFactory factory);
// The screen device for one operation; NULL when there is no screen.
std::unique_ptr<CDC> OpenScreenDC();

// Installs a factory for the lifetime of the object, then puts back the one installed before.
class CScopedScreenDCFactory {
public:
    explicit CScopedScreenDCFactory(TScreenDCFactory factory) : m_previous(SetScreenDCFactory(std::move(factory))) {}
    ~CScopedScreenDCFactory() { SetScreenDCFactory(std::move(m_previous)); }
    CScopedScreenDCFactory(const CScopedScreenDCFactory&) = delete;
    CScopedScreenDCFactory& operator=(const CScopedScreenDCFactory&) = delete;

private:
    TScreenDCFactory m_previous;
};
