// A fuzzer's entry point without libFuzzer: feeds it each file of the folders and files named on the command line, so
// that every run of the tests, also under the sanitizers, plays the seeds and the inputs that once found a fault.

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size);

namespace {

std::vector<std::filesystem::path> InputsIn(int count, char** names) {
    std::vector<std::filesystem::path> inputs;
    for (int index = 0; index < count; ++index) {
        const std::filesystem::path name(names[index]);
        if (!is_directory(name)) {
            inputs.push_back(name);
            continue;
        }
        for (const auto& entry : std::filesystem::directory_iterator(name))
            if (entry.is_regular_file()) inputs.push_back(entry.path());
    }
    std::ranges::sort(inputs);
    return inputs;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::filesystem::path> inputs = InputsIn(argc - 1, argv + 1);
    if (inputs.empty()) {
        std::fprintf(stderr, "No input to play\n");
        return 1;
    }
    for (const std::filesystem::path& input : inputs) {
        // A block of exactly the input's size, as libFuzzer gives it, so that the address sanitizer sees a read past
        // it.
        const auto size = static_cast<std::streamsize>(std::filesystem::file_size(input));
        const auto data = std::make_unique<char[]>(static_cast<size_t>(size));
        if (!std::ifstream(input, std::ios::binary).read(data.get(), size)) {
            std::fprintf(stderr, "Cannot read %s\n", input.c_str());
            return 1;
        }
        std::printf("%s\n", input.c_str());
        std::fflush(stdout);
        LLVMFuzzerTestOneInput(data.get(), static_cast<size_t>(size));
    }
    std::printf("Played %zu inputs\n", inputs.size());
    return 0;
}
