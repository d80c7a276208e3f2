#pragma once
// Code signatures of files on the machine (the layout of SignedFile.h), checked with the
// machine's trusted roots and the code-signing purpose. Every failure answers false.

#include <optional>
#include <string>
#include <string_view>

// Every certificate entry is a valid signature of the content by a certificate that chains to
// a trusted root, is valid now and may sign code.
bool VerifyFileTrust(std::string_view path);
// Exactly one entry, trusted as above, whose signer's name equals `signer` exactly.
bool IsSignedBy(std::string_view path, std::string_view signer);
// The name of the one trusted signer (the subject's common name).
bool GetSignerName(std::string_view path, std::string& signer);
// The file's content without its signature, read once, when the file passes both checks
// above for `signer`: the bytes checked are the bytes handed out.
std::optional<std::string> ContentSignedBy(std::string_view path, std::string_view signer);

class CommandRegistry;
// "Verify Code Signature": p1 file, p2 expected signer ("" trust only, "?" the signer's name),
// p3 result variable.
void RegisterCodeSignatureCommand(CommandRegistry& commands);
