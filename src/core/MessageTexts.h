#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

namespace vyk::core {

// The messages that the program composes itself (file errors and the like), in the active
// language. Their texts are the keys of section "Extras" that begin with "Error" (and "Batch",
// the messages of the batch mode); "%1", "%2", ...
// stand for the arguments. Until a language gives them, the built-in German texts serve.
std::string MessageText(std::string_view key, std::initializer_list<std::string_view> args = {});

// A system error number's description in the active language; a number without a text of its
// own gets the system's description.
std::string SystemErrorText(int error);

// Takes the message texts of the active language: lookup(key, germanDefault) gives each text.
using MessageLookup = std::function<std::string(std::string_view key, std::string_view germanDefault)>;
void UseMessageTexts(const MessageLookup& lookup);

}  // namespace vyk::core
