// Runs a fuzz target without libFuzzer: every file of the folders named (and every file named),
// once each, in name order. The normal build links each target with this and runs it over the
// seeds and the earlier findings as a test, so a target that no longer builds, or an input that
// crashes it again, is seen at once.
//   board_load_replay FOLDER|FILE...
// The target runs with a temporary folder of its own, which must be empty again at the end. A
// folder or file that is absent ends the run at once with 77 (a skip) and says which; a run that
// finds no input fails.
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
// Called first when a target has it, as libFuzzer does.
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);

namespace fs = std::filesystem;

namespace {

constexpr int kSkipped = 77;

std::vector<fs::path> inputsOf(const fs::path& named) {
    std::vector<fs::path> inputs;
    if (fs::is_directory(named)) {
        for (const fs::directory_entry& e : fs::recursive_directory_iterator(named))
            if (e.is_regular_file()) inputs.push_back(e.path());
        std::sort(inputs.begin(), inputs.end());
    } else {
        inputs.push_back(named);
    }
    return inputs;
}

std::vector<uint8_t> contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "replay: cannot read %s\n", file.c_str());
        std::exit(1);
    }
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A fresh folder under $TMPDIR (or /tmp), made the target's temporary folder.
fs::path privateTempFolder() {
    const char* base = std::getenv("TMPDIR");
    const fs::path parent = base && *base ? fs::path(base) : fs::path("/tmp");
    std::error_code ec;
    fs::create_directories(parent, ec);
    std::string name = (parent / "quillon-replay-XXXXXX").string();
    if (!::mkdtemp(name.data())) {
        std::fprintf(stderr, "replay: cannot make a folder in %s: %s\n", parent.c_str(),
                     std::strerror(errno));
        std::exit(1);
    }
    ::setenv("TMPDIR", name.c_str(), 1);
    return name;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FOLDER|FILE...\n", argv[0]);
        return 2;
    }
    std::vector<fs::path> inputs;
    for (int i = 1; i < argc; ++i) {
        if (!fs::exists(argv[i])) {
            std::printf("replay: skipped, %s is absent\n", argv[i]);
            return kSkipped;
        }
        const std::vector<fs::path> more = inputsOf(argv[i]);
        inputs.insert(inputs.end(), more.begin(), more.end());
    }
    if (inputs.empty()) {
        std::fprintf(stderr, "replay: no input in the folders named\n");
        return 1;
    }

    const fs::path temp = privateTempFolder();
    if (LLVMFuzzerInitialize) LLVMFuzzerInitialize(&argc, &argv);
    for (const fs::path& input : inputs) {
        // Named before it runs, so a crash says which input it was.
        std::printf("replay: %s\n", input.c_str());
        std::fflush(stdout);
        const std::vector<uint8_t> bytes = contents(input);
        // Never a null pointer, not even for an empty input, as under libFuzzer.
        static const uint8_t none = 0;
        LLVMFuzzerTestOneInput(bytes.empty() ? &none : bytes.data(), bytes.size());
    }

    int left = 0;
    for (const fs::directory_entry& e : fs::directory_iterator(temp)) {
        std::fprintf(stderr, "replay: left in the temporary folder: %s\n",
                     e.path().filename().c_str());
        ++left;
    }
    if (left) return 1;
    fs::remove(temp);
    std::printf("replay: %zu inputs\n", inputs.size());
    return 0;
}
