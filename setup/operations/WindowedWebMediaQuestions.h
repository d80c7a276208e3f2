#pragma once
// The web media questions as the wizard's own forms (`TzubProxyEx`, `TzubProxy`, `TzubExtract`),
// shown modally over the window of the last dialog shown without waiting ("WINDOWHANDLE").

#include "setup/operations/WebMediaQuestions.h"

class WindowedWebMediaQuestions : public WebMediaQuestions {
public:
    std::optional<bool> retryLightDownload(bool resume) override;
    std::optional<ProxySettings> retryHttpDownload(const ProxySettings& proxy) override;
    std::optional<bool> retryExtraction() override;
};
