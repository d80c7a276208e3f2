#pragma once
// Downloads of one URL into one file of the machine, by the light downloader (the URL-moniker
// service's way: into the user's INetCache folder, then copied to the target) while light mode
// lasts, else by the HTTP client (HEAD, then GET, resuming with a Range). Progress goes to a
// callback (percent, text) whose false answer cancels.

#include "setup/operations/HttpTransfer.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

using DownloadProgress = std::function<bool(int percent, const std::string& text)>;

// The ending of the file beside the target that keeps the part of a download that broke off.
inline constexpr std::string_view PartialDownloadEnding = ".part";

// True when the file arrived whole: exactly the length that the answer (its Content-Length or
// Content-Range) or the HEAD gave, or, when none gave one, a transfer that ended cleanly.
// Otherwise false with the reason in the setup log, and no target file; the beginning of the
// resource that arrived is kept beside it (PartialDownloadEnding) for a resumed attempt.
// `resume` asks the HTTP client to keep all but the last 2,048 bytes of that part (or of a
// target that is there); an answer of the whole resource starts the file again, a part that
// does not start where the request asked is refused and fetched again from the start once, and
// a server that cannot serve the rest (416) fails the download and clears `resume`, so the
// next attempt starts over. `httpsOnly` refuses http, also in redirects.
bool DownloadWithWebForm(std::string_view url, std::string_view target, const ProxySettings& proxy, bool& resume,
    const DownloadProgress& progress, bool httpsOnly);

// Light mode lasts until the URL-moniker service is found missing (the profile's
// Network.UrlMoniker); then every later download of the run uses the HTTP client.
bool LightModeInUse();
void ResetLightMode();

// The light downloader's progress text of a status code: the interface text of the code
// followed by `extra`, at status 5 the bytes received with the percent of a known maximum.
std::string LightProgressText(int status, std::uint64_t position, std::uint64_t maximum, std::string_view extra);
