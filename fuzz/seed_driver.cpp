// A fuzz target run once over each file of the folders (or files) given, without the fuzzer:
// the seed corpus as regression inputs in the ordinary test run. Any exception that leaves
// the target fails the run, naming the input; an abort or a sanitizer report ends it.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    std::vector<fs::path> inputs;
    for (int i = 1; i < argc; ++i) {
        const fs::path arg(argv[i]);
        if (fs::is_directory(arg)) {
            for (const auto& e : fs::directory_iterator(arg))
                if (e.is_regular_file()) inputs.push_back(e.path());
        } else {
            inputs.push_back(arg);
        }
    }
    std::sort(inputs.begin(), inputs.end());
    if (inputs.empty()) {
        std::cerr << "no inputs\n";
        return 1;
    }
    int failed = 0;
    for (const auto& p : inputs) {
        std::ifstream in(p, std::ios::binary);
        if (!in) {
            std::cerr << p.string() << ": cannot be read\n";
            ++failed;
            continue;
        }
        const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        try {
            LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
        } catch (const std::exception& e) {
            std::cerr << p.string() << ": " << e.what() << "\n";
            ++failed;
        } catch (...) {
            std::cerr << p.string() << ": an exception of unknown type\n";
            ++failed;
        }
    }
    std::cout << inputs.size() << " inputs, " << failed << " failed\n";
    return failed == 0 ? 0 : 1;
}
