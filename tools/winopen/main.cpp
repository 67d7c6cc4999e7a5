// winopen: the suite's viewer. Shows the named text file read-only, maximised, in a
// fixed-pitch font.
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QScreen>

#include "tools/winopen/args.h"
#include "tools/winopen/view.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    std::vector<std::string> args(argv + 1, argv + argc);
    const QString path = QString::fromStdString(winopen::pathOf(args));

    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        QString why = path.isEmpty()              ? QString("winopen was not given a file to show.")
                      : !QFileInfo::exists(path) ? QString("The file \"%1\" does not exist.").arg(path)
                                                 : QString("The file \"%1\" cannot be read.").arg(path);
        QMessageBox::warning(nullptr, "winopen", why);
        return 1;
    }

    winopen::View view;
    view.setPlainText(winopen::decode(file.readAll()));
    view.setWindowTitle(QFileInfo(path).fileName() + " - winopen");
    // Without a window manager to maximise it the window would open small in a corner:
    // it is given the screen's available area first.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        view.setGeometry(screen->availableGeometry());
    view.showMaximized();
    return app.exec();
}
