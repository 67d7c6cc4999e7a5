// Test helper: writes the arguments it was started with, one a line, to the file named by
// MS_ARGV_DUMP (first to a temporary name, then renamed, so that a reader sees it whole).
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

int main(int argc, char** argv) {
    const char* out = std::getenv("MS_ARGV_DUMP_TO");
    if (!out) return 2;
    std::string part = std::string(out) + ".part";
    {
        std::ofstream f(part, std::ios::binary);
        for (int i = 1; i < argc; ++i) f << argv[i] << '\n';
    }
    return std::rename(part.c_str(), out) == 0 ? 0 : 1;
}
