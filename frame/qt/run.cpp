/*
 * Brings up the Qt application, gives it one style and a painted icon, builds the form through the
 * caller's factory and shows it until the event loop ends. The QApplication must come first, as
 * the icon and the message box need it.
 */
#include "frame/qt/run.h"

#include <QApplication>
#include <QFileInfo>
#include <QIcon>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QStyleFactory>
#include <exception>

#include "frame/qt/binding.h"
#include "frame/qt/desktop.h"
#include "frame/qt/pictures.h"

namespace frame::qt {

int run(int argc, char** argv, std::unique_ptr<Form> (*make)()) {
    QApplication app(argc, argv);
    // One look on every desktop, so that the windows' own colours are honoured.
    if (QStyle* fusion = QStyleFactory::create("Fusion")) QApplication::setStyle(fusion);
    installFontSubstitutes();
    QPixmap icon(64, 64);
    icon.fill(Qt::transparent);
    {
        QPainter p(&icon);
        paintLogo(p, QRectF(0, 0, 64, 64));
    }
    QApplication::setWindowIcon(QIcon(icon));

    // Declared before the view that shows it: locals are destroyed in reverse order, so the view
    // goes first.
    std::unique_ptr<Form> form;
    try {
        form = make();
    } catch (const std::exception& e) {
        QMessageBox::critical(nullptr, QFileInfo(QCoreApplication::applicationFilePath()).fileName(),
                              QString::fromStdString(e.what()));
        return 1;
    }
    DesktopPlatform platform;
    form->attach(platform);
    FormView view(*form);
    view.open();
    return app.exec();
}

}  // namespace frame::qt
