#include "core/MessageTexts.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>
#include <mutex>

#include "core/GermanTexts.h"
#include "core/LangEscapes.h"

namespace vyk::core {

namespace {

constexpr std::string_view kSection = "Extras";
// The program's errors, and every message of the batch mode.
constexpr std::string_view kPrefixes[] = {"Error", "Batch"};

// The texts of the active language; errors may be composed on the batch mode's threads while
// nothing changes them, and a change of language happens on the user-interface thread only.
struct ActiveTexts {
    std::mutex mutex;
    std::map<std::string, std::string, std::less<>> texts;
};

ActiveTexts& Active() {
    static ActiveTexts active;
    return active;
}

std::string Template(std::string_view key) {
    {
        ActiveTexts& active = Active();
        const std::lock_guard lock(active.mutex);
        if (const auto it = active.texts.find(key); it != active.texts.end())
            return it->second;
    }
    return DecodeLangEscapes(GermanDefault(kSection, key));
}

// The errors a user meets with files; others keep the system's wording.
struct ErrorKey {
    int error;
    std::string_view key;
};
constexpr ErrorKey kErrorKeys[] = {
    {ENOENT, "ErrorNoSuchFile"},  {EACCES, "ErrorNoPermission"}, {EPERM, "ErrorNoPermission"},
    {ENOSPC, "ErrorDiskFull"},    {EDQUOT, "ErrorDiskFull"},     {EROFS, "ErrorReadOnly"},
    {EISDIR, "ErrorIsFolder"},    {ENOTDIR, "ErrorNotFolder"},   {ENAMETOOLONG, "ErrorNameTooLong"},
    {ELOOP, "ErrorTooManyLinks"}, {EIO, "ErrorInputOutput"},
};

}  // namespace

std::string MessageText(std::string_view key, std::initializer_list<std::string_view> args) {
    const std::string text = Template(key);
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const size_t n = i + 1 < text.size() ? static_cast<size_t>(text[i + 1] - '1') : args.size();
        if (text[i] == '%' && n < args.size()) {
            out += args.begin()[n];
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::string SystemErrorText(int error) {
    for (const ErrorKey& known : kErrorKeys)
        if (known.error == error)
            return MessageText(known.key);
    return std::strerror(error);
}

void UseMessageTexts(const MessageLookup& lookup) {
    std::map<std::string, std::string, std::less<>> texts;
    for (const LangSection& section : GermanSections()) {
        if (section.name != kSection)
            continue;
        for (const LangText& text : section.texts)
            if (std::any_of(std::begin(kPrefixes), std::end(kPrefixes),
                            [&](std::string_view prefix) { return text.key.starts_with(prefix); }))
                texts.emplace(text.key, lookup(text.key, text.windowDefault));
    }
    ActiveTexts& active = Active();
    const std::lock_guard lock(active.mutex);
    active.texts = std::move(texts);
}

}  // namespace vyk::core
