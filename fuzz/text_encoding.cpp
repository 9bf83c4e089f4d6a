// The text encodings of files: reading gives valid UTF-8, and a file is written back as the bytes
// it was read from, unless a byte-order mark stood before bytes that are no UTF-8.
#include "FuzzSupport.h"
#include "core/TextEncoding.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace vyk;
    const std::string_view bytes = fuzz::AsText(data, size);
    const core::DecodedText decoded = core::DecodeTextFile(bytes);
    FUZZ_CHECK(core::IsValidUtf8(decoded.text));
    const std::string written = core::EncodeTextFile(decoded.text, decoded.encoding);
    if (!bytes.starts_with("\xEF\xBB\xBF") || decoded.encoding == core::TextFileEncoding::Utf8WithBom)
        FUZZ_CHECK(written == bytes);
    // Windows-1252 holds every character it decodes to.
    FUZZ_CHECK(core::Utf8ToWindows1252(core::Windows1252ToUtf8(bytes)) == bytes);
    return 0;
}
