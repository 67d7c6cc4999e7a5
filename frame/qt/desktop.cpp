#include "frame/qt/desktop.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QStandardPaths>
#include <QWidget>

#include <cctype>
#include <cerrno>
#include <fcntl.h>
#include <linux/close_range.h>
#include <sys/wait.h>
#include <unistd.h>

#include "frame/platform/files.h"
#include "frame/qt/sound.h"

namespace frame::qt {

// Walks the text in pairs of description and patterns. "Data|*.csv;*.txt|All|*.*" gives "Data
// (*.csv *.txt)" and "All (*)"; a last description without patterns gets "*".
QStringList nameFilters(const std::string& filter) {
    QStringList parts = QString::fromStdString(filter).split('|');
    QStringList out;
    for (qsizetype i = 0; i < parts.size(); i += 2) {
        QString desc = parts[i].trimmed();
        QString pats = i + 1 < parts.size() ? parts[i + 1].trimmed() : QString("*");
        QStringList list;
        for (QString p : pats.split(';', Qt::SkipEmptyParts)) {
            p = p.trimmed();
            if (p == "*.*") p = "*";
            if (!p.isEmpty()) list << p;
        }
        if (list.isEmpty()) list << "*";
        // Splitting an empty text still yields one empty part, so without this test the result
        // would hold a nameless entry instead of being empty, which openFile checks for.
        if (desc.isEmpty() && parts.size() == 1) continue;   // an empty filter text
        // The two-argument form of arg fills both places in one pass, so a "%2" inside a
        // description stays as it is.
        out << QString("%1 (%2)").arg(desc, list.join(' '));
    }
    return out;
}

std::string programPath(const std::string& path) {
    // The name must be longer than the ending: "Calc.EXE" becomes "Calc", but a bare ".exe" is
    // kept rather than cut to nothing.
    if (path.size() > 4) {
        std::string end = path.substr(path.size() - 4);
        for (char& c : end) c = char(std::tolower(static_cast<unsigned char>(c)));
        if (end == ".exe") return path.substr(0, path.size() - 4);
    }
    return path;
}

bool startDetached(const std::string& path, const std::vector<std::string>& args) {
    if (path.empty()) return false;
    // Everything the children need is built before forking: between fork and exec only
    // async-signal-safe calls are made.
    std::vector<std::string> storage;
    storage.reserve(args.size() + 1);
    storage.push_back(path);
    for (const auto& a : args) storage.push_back(a);
    std::vector<char*> argv;
    // The pointers are taken only once storage is complete, as they point into its strings;
    // storage must stay unchanged until the exec.
    for (auto& s : storage) argv.push_back(s.data());
    argv.push_back(nullptr);

    int report[2];
    // Close-on-exec makes the pipe the success signal: a successful exec closes the last write end
    // and the parent reads end of file, while a failure sends errno first.
    if (pipe2(report, O_CLOEXEC) != 0) return false;
    pid_t child = fork();
    if (child < 0) {
        close(report[0]);
        close(report[1]);
        return false;
    }
    if (child == 0) {
        // The middle process: a new session, then the program as its orphaned child, so
        // that it never becomes our zombie and outlives the window.
        close(report[0]);
        setsid();
        pid_t grandchild = fork();
        if (grandchild < 0) {
            int e = errno;
            (void)!write(report[1], &e, sizeof e);
            _exit(1);
        }
        // Exiting at once lets the parent's waitpid return without waiting for the program. _exit
        // skips the exit handlers and buffers copied from the parent.
        if (grandchild > 0) _exit(0);
        // The program gets none of the window's descriptors beyond the standard three
        // (the report pipe is close-on-exec already).
        close_range(3, ~0U, CLOSE_RANGE_CLOEXEC);
        // The descriptors were only marked, not closed, so the pipe can still carry the error if
        // execv returns. execv does not search PATH.
        execv(argv[0], argv.data());
        int e = errno;   // exec failed: tell the window
        (void)!write(report[1], &e, sizeof e);
        _exit(127);
    }
    // The parent must drop its own write end, or the read below would never see end of file.
    close(report[1]);
    int status = 0;
    // Reaps the middle process, trying again when a signal interrupts the wait.
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    int err = 0;
    ssize_t n;
    do {
        n = read(report[0], &err, sizeof err);
    } while (n < 0 && errno == EINTR);
    close(report[0]);
    // The pipe closes without a word when exec succeeded.
    return n == 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

DesktopPlatform::DesktopPlatform(std::vector<std::string> textViewers)
    : textViewers_(std::move(textViewers)) {}

std::vector<std::string> DesktopPlatform::knownTextViewers() {
    // Text editors of the common Linux desktops, each opening a file given as its argument.
    return {"gnome-text-editor", "gedit", "kwrite", "kate", "mousepad", "pluma", "xed",
            "featherpad", "leafpad"};
}

void DesktopPlatform::tone(int hz, int ms) { sound::tone(hz, ms); }

void DesktopPlatform::playSound(const std::string& path) { sound::playFile(fs::resolve(path)); }

bool DesktopPlatform::startProgram(const std::string& path, const std::vector<std::string>& args) {
    return startDetached(fs::resolve(programPath(path)), args);
}

bool DesktopPlatform::view(ViewerKind kind, const std::string& path, const std::string& suiteRoot) {
    if (kind == ViewerKind::Text) {
        for (const auto& viewer : textViewers_) {
            QString exe = viewer.find('/') != std::string::npos
                              ? QString::fromStdString(viewer)
                              : QStandardPaths::findExecutable(QString::fromStdString(viewer));
            // A viewer that is missing or fails to start passes the turn to the next one.
            if (!exe.isEmpty() && startDetached(exe.toStdString(), {path})) return true;
        }
    }
    // The root is joined as it stands, so it must end in a slash, as programFolder's result does.
    return startProgram(suiteRoot + "support/winopen", {"/max", "/op:open", path});
}

std::optional<std::string> DesktopPlatform::openFile(const std::string& filter, const std::string& folder) {
    // Without a folder the current one: Qt's own choice would be the folder it last showed.
    const QString start = folder.empty() ? QDir::currentPath() : QString::fromStdString(folder);
    QFileDialog dialog(QApplication::activeWindow(), "Open", start);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // Qt's own dialog, whose patterns match without regard to letter case.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFilter(dialog.filter() & ~QDir::CaseSensitive);
    QStringList filters = nameFilters(filter);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        dialog.selectNameFilter(filters.front());
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().front().toStdString();
}

std::optional<std::string> DesktopPlatform::inputBox(const std::string& prompt) {
    bool ok = false;
    QString title = QCoreApplication::applicationName();
    QString text = QInputDialog::getText(QApplication::activeWindow(), title,
                                         QString::fromStdString(prompt), QLineEdit::Normal,
                                         QString(), &ok);
    // The flag tells cancel from an empty answer: accepting a blank field returns an empty string,
    // not nullopt.
    if (!ok) return std::nullopt;
    return text.toStdString();
}

std::string DesktopPlatform::programFolder() {
    return QCoreApplication::applicationDirPath().toStdString() + "/";
}

}  // namespace frame::qt
