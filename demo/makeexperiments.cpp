// SPDX-License-Identifier: LGPL-2.1-or-later
// Lays out the demo's experiment folders: subject, grade, chapter and one
// folder per experiment holding a placeholder flash file and its card
// picture "pic_card.jpg". Grades and chapters carry Chinese numerals, so
// the laboratory's numeric ordering shows.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QTextStream>

namespace {

// One grade and chapter folder pair with the experiments inside it. The two pointers refer to
// UTF-8 string literals, which live as long as the program.
struct Chapter
{
    const char *grade;
    const char *chapter;
    QStringList experiments;
};

struct Subject
{
    const char *id;
    QList<Chapter> chapters;
};

// Grades and chapters are picked so that plain character order fails: by code point 九年级 (ninth)
// sorts ahead of 八年级 (eighth).
QList<Subject> experimentTree()
{
    return {
        {"IDR_SUBJECT_PHYS_TOOLBAR",
         {{"八年级", "第一章 声现象", {"声音的产生", "音调与频率"}},
          {"八年级", "第二章 光现象", {"光的反射", "平面镜成像"}},
          {"八年级", "第十章 浮力", {"阿基米德原理"}},
          {"九年级", "第十三章 内能", {"分子热运动"}},
          {"九年级", "第十七章 欧姆定律", {"伏安法测电阻"}},
          {"十二年级", "第三章 电磁感应", {"楞次定律"}}}},
        {"IDR_SUBJECT_CHEM_TOOLBAR",
         {{"九年级", "第一单元 走进化学世界", {"蜡烛燃烧"}}, {"九年级", "第二单元 空气", {"氧气的制取"}}}},
        {"IDR_SUBJECT_BIOLOGY_TOOLBAR",
         {{"七年级", "第二章 细胞", {"显微镜的使用"}}, {"八年级", "第五章 动物的运动", {"鸟的飞行"}}}},
    };
}

// A card of the grid's picture proportions: a flask on a tinted ground.
QImage drawCard(int hue)
{
    // The flask's coordinates below are fixed for this size: its neck, from 64 to 80, and its
    // base, from 44 to 100, both centre on 72, half the width.
    QImage image(144, 88, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient ground(0, 0, 0, 88);
    ground.setColorAt(0, QColor::fromHsv(hue, 60, 250));
    ground.setColorAt(1, QColor::fromHsv(hue, 140, 200));
    p.fillRect(image.rect(), ground);
    QPainterPath flask;
    flask.moveTo(64, 14);
    flask.lineTo(80, 14);
    flask.lineTo(80, 36);
    flask.lineTo(100, 74);
    flask.lineTo(44, 74);
    flask.lineTo(64, 36);
    flask.closeSubpath();
    p.setPen(QPen(Qt::white, 3));
    // The opposite hue makes the flask stand out from the ground: 47 gives 227. The remainder
    // keeps it below 360.
    p.setBrush(QColor::fromHsv((hue + 180) % 360, 160, 230));
    p.drawPath(flask);
    return image;
}

bool writeSwf(const QString &path)
{
    QFile file(path);
    const QByteArray bytes = QByteArray("FWS\x0a", 4) + QByteArray(28, '\0');
    // Comparing the count catches a short write as well as the -1 of a failed one.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    // The program's own name counts as the first argument.
    if (args.size() != 2) {
        QTextStream(stderr) << "usage: panelforge-makeexperiments OUTDIR\n";
        return 2;
    }
    const QDir out(args.at(1));
    int hue = 0;
    for (const Subject &subject : experimentTree()) {
        for (const Chapter &chapter : subject.chapters) {
            // The subject's identifier is plain ASCII, while grade and chapter have to be decoded
            // as UTF-8.
            const QString chapterPath = QStringLiteral("%1/%2/%3").arg(QLatin1String(subject.id),
                                                                      QString::fromUtf8(chapter.grade),
                                                                      QString::fromUtf8(chapter.chapter));
            for (const QString &experiment : chapter.experiments) {
                const QString folder = out.filePath(chapterPath + QLatin1Char('/') + experiment);
                // Hues run on across subjects: 47, 94 and so on, the eighth wrapping from 376 to
                // 16. As 47 and 360 share no factor, none repeats within 360 cards.
                hue = (hue + 47) % 360;
                // The folder must exist before either file is written. The first failure stops the
                // run and leaves the folders made so far; running again overwrites their files.
                if (!QDir().mkpath(folder) || !writeSwf(folder + QLatin1Char('/') + experiment + QStringLiteral(".swf"))
                    || !drawCard(hue).save(folder + QStringLiteral("/pic_card.jpg"), "JPEG")) {
                    QTextStream(stderr) << "cannot write " << folder << "\n";
                    return 1;
                }
            }
        }
    }
    return 0;
}
