// SPDX-License-Identifier: LGPL-2.1-or-later
// Writes the demo's user's manuals, "Help_en.pdf" and "Help_zh_CN.pdf",
// into the given folder: one page each, so the help page has a file to open.
#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QTextStream>

namespace {

// Writes one A4 page per call, a title with lines of text under it, and tells whether the painter
// could start and finish. main() makes the output folder, calls it once for each language's file
// and exits with 0 only when both were written.
bool writeManual(const QString &path, const QString &title, const QStringList &lines)
{
    QPdfWriter writer(path);
    writer.setTitle(title);
    writer.setPageSize(QPageSize(QPageSize::A4));
    // At 72 dots per inch one unit is one point, so the pixel sizes and positions below are points
    // on the page.
    writer.setResolution(72);
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    QFont font = painter.font();
    font.setPixelSize(28);
    painter.setFont(font);
    painter.drawText(QPoint(60, 90), title);
    font.setPixelSize(14);
    painter.setFont(font);
    int y = 140;
    for (const QString &line : lines) {
        // Lines are neither wrapped nor carried to a new page, so the text must be short.
        // Baselines fall at 140, 164 and so on.
        painter.drawText(QPoint(60, y), line);
        y += 24;
    }
    return painter.end();
}

} // namespace

int main(int argc, char **argv)
{
    // Drawing text needs the font system, which a QGuiApplication sets up.
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        QTextStream(stderr) << "usage: panelforge-makemanual OUTDIR\n";
        return 2;
    }
    const QDir out(args.at(1));
    if (!out.mkpath(QStringLiteral(".")))
        return 1;
    const bool english = writeManual(out.filePath(QStringLiteral("Help_en.pdf")), QStringLiteral("PanelForge demo: user's manual"),
                                     {QStringLiteral("This is the demo's manual, written when the demo was built."),
                                      QStringLiteral("The help page opens it for the English language.")});
    // Written even if the English one failed, as both results are combined only at the end.
    const bool chinese = writeManual(out.filePath(QStringLiteral("Help_zh_CN.pdf")), QStringLiteral("PanelForge demo: user's manual (zh_CN)"),
                                     {QStringLiteral("This is the demo's manual for Chinese and every other language."),
                                      QStringLiteral("It was written when the demo was built.")});
    return english && chinese ? 0 : 1;
}
