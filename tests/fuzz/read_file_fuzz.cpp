// readFile on fuzzed file contents: every byte comes back, in order, followed by a zero, whatever
// the bytes are (NULs included) and whatever size the file has.
#include "fuzz_check.h"
#include "file_text.h"
#include "tackle.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

namespace {

// The file is created on the first call and its name reused for later inputs. mkstemp writes the
// final name into `pattern`; its descriptor is closed because the file is reopened by name.
const std::string &scratchFile() {
    static const std::string name = [] {
        char pattern[] = "/tmp/umbrix-read-file-fuzz-XXXXXX";
        const int fd = mkstemp(pattern);
        FUZZ_CHECK(fd >= 0);
        close(fd);
        return std::string(pattern);
    }();
    return name;
}

struct RemoveScratch {
    ~RemoveScratch() { std::remove(scratchFile().c_str()); }
} removeScratch;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const std::string &name = scratchFile();
    // Opening with "wb" empties the file, so a short input is not followed by bytes of a longer
    // one before it.
    std::FILE *file = std::fopen(name.c_str(), "wb");
    FUZZ_CHECK(file != nullptr);
    FUZZ_CHECK(std::fwrite(data, 1, size, file) == size);
    // fclose writes out what is still buffered, so it must succeed before the file is read back.
    FUZZ_CHECK(std::fclose(file) == 0);

    const tackle_detail::FileText whole = tackle_detail::readWholeFile(name.c_str());
    FUZZ_CHECK(whole.text != nullptr && whole.length == size);
    // An empty input may come with a null `data`, which memcmp must not be given.
    FUZZ_CHECK(size == 0 || std::memcmp(whole.text, data, size) == 0);
    FUZZ_CHECK(whole.text[size] == '\0');
    std::free(whole.text);

    char *text = readFile(name.c_str());
    FUZZ_CHECK(text != nullptr);
    const std::size_t visible = std::strlen(text);
    const void *nul = size ? std::memchr(data, 0, size) : nullptr;
    // readFile returns no length, so only the part before the first NUL can be measured: the bytes
    // 'a', 'b', 0, 'c' give 2.
    FUZZ_CHECK(
        visible ==
        (nul ? static_cast<std::size_t>(static_cast<const std::uint8_t *>(nul) - data) : size));
    FUZZ_CHECK(std::memcmp(text, data, visible) == 0);
    std::free(text);
    return 0;
}
