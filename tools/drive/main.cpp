// drive PROGRAM [--root DIR]: runs a registered window headless from the commands on
// standard input and prints one line for each request the window makes (README.md).
#include <iostream>
#include <string>
#include <system_error>
#include <filesystem>

#include "frame/shell/registry.h"
#include "tools/drive/session.h"

int main(int argc, char** argv) {
    std::string program, root;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--root" && i + 1 < argc) root = argv[++i];
        else if (a.rfind("--root=", 0) == 0) root = a.substr(7);
        else if (program.empty() && !a.empty() && a[0] != '-') program = a;
        else {
            std::cerr << "usage: drive PROGRAM [--root DIR]\n";
            return 2;
        }
    }
    if (program.empty()) {
        std::cerr << "usage: drive PROGRAM [--root DIR]\n";
        return 2;
    }
    frame::WindowFactory make = frame::findWindow(program);
    if (!make) {
        std::cerr << "drive: no window registered under the name " << program << "\n";
        return 2;
    }
    // The suite root as an absolute path ending in "/"; the current folder by default.
    std::error_code ec;
    std::filesystem::path dir = root.empty() ? std::filesystem::current_path(ec) : std::filesystem::path(root);
    dir = std::filesystem::absolute(dir, ec).lexically_normal();
    std::string rootText = dir.string();
    if (rootText.empty() || rootText.back() != '/') rootText += '/';

    std::unique_ptr<frame::Form> window;
    try {
        window = make();
    } catch (const std::exception& e) {
        std::cerr << "drive: the window of " << program << " cannot be made: " << e.what() << "\n";
        return 2;
    }
    frame::drive::run(*window, rootText, std::cin, [](const std::string& line) {
        std::cout << line << '\n' << std::flush;
    });
    return 0;
}
