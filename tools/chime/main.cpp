// Writes the start sound to the path given: chime <output file>.
#include <cstdio>
#include <fstream>
#include <iostream>

#include "tools/chime/chime.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: chime <output file>\n";
        return 2;
    }
    const std::string wav = chime::startSoundWav();
    // The sound goes to a neighbouring file first, so a failed write leaves an existing output
    // file as it was.
    const std::string tmp = std::string(argv[1]) + ".tmp";
    {
        // The inner block ends the stream's life, which closes the file before it is renamed.
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out.write(wav.data(), static_cast<std::streamsize>(wav.size()));
        if (!out) {
            std::cerr << "chime: cannot write " << tmp << "\n";
            return 1;
        }
    }
    if (std::rename(tmp.c_str(), argv[1]) != 0) {
        std::cerr << "chime: cannot write " << argv[1] << "\n";
        return 1;
    }
    return 0;
}
