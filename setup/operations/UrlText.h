#pragma once
// Texts of download addresses and of download progress.

#include <cstdint>
#include <string>
#include <string_view>

// The decimal digits with "," before every completed group of `groupSize` counted from the
// right: 1234567 gives "1,234,567".
std::string FormatThousands(std::uint64_t value, int groupSize);
// Takes "user:password@" out of an http or https URL's authority into `user` and `password`;
// other URLs stay as they are, with both empty.
void SplitUrlCredentials(std::string& url, std::string& user, std::string& password);
// The URL as logs and progress texts show it: without its credentials.
std::string UrlWithoutCredentials(std::string_view url);
// "<received> bytes received", with a known total followed by ", <percent>% complete".
std::string BytesReceivedText(std::uint64_t received, bool totalKnown, int percent);
// received × 100 ÷ total + 1, at most 100; 1 without a total.
int DownloadPercent(std::uint64_t received, std::uint64_t total);
