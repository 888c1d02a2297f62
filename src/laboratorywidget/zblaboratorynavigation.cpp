// SPDX-License-Identifier: LGPL-2.1-or-later
#include "laboratorywidget/zblaboratorynavigation.h"

#include "common/checkedpicture.h"
#include "common/stylesheetpaint.h"
#include "localresourcewidget/zbdiroperate.h"
#include "panelforgelog.h"

#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QListView>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// 一 to 九; zero and ten stand apart.
constexpr char16_t Digits[] = {0x4E00, 0x4E8C, 0x4E09, 0x56DB, 0x4E94, 0x516D, 0x4E03, 0x516B, 0x4E5D};
// Digits holds one to nine so that index plus one is the value. Ten is kept out because it also
// joins digits into the longer numerals.
constexpr char16_t Zero = 0x96F6;
constexpr char16_t Ten = 0x5341;

// Worn from creation until the first press in the list; after that each button has one of the two
// looks below.
const char ChapterLook[] = "border:0 solid #cfcfcf;font-size:14px;color:#333333;";
const char ChapterCheckedLook[] = "border:0 solid gray;font-size:14px;color:#3aa501;";
const char ChapterUncheckedLook[] = "border:0 solid gray;font-size:14px;color:#333333;";

// Replaces every numeral of `table` found in `name`, in a fixed key order
// so that a name gives the same key every run; true when one matched.
bool replaceNumerals(QString &name, const QHash<QString, QString> &table)
{
    QStringList keys = table.keys();
    std::sort(keys.begin(), keys.end());
    bool matched = false;
    for (const QString &key : qAsConst(keys)) {
        if (!name.contains(key))
            continue;
        // Each key is replaced wherever it occurs. The inserted text is plain digits, so a later
        // key can only match characters that are still untouched.
        name.replace(key, table.value(key));
        matched = true;
    }
    return matched;
}

} // namespace

// The combo box and the layouts stay null until init, so a path set before then is only stored.
ZBLaboratoryNavigation::ZBLaboratoryNavigation(QWidget *parent, const QString &subjectPath)
    : QWidget(parent)
    , m_comboSize(184, 30)
    , m_navSize(204, 488)
    , m_strSubjectPath(subjectPath)
{
    setStyleSheet(QStringLiteral("background-color:#ffffff;border:1px solid #cfcfcf;border-left:0px;border-top:0px;"));
    m_pDirOperate = new ZBDirOperate(this);
    setFixedSize(m_navSize);
}

ZBLaboratoryNavigation::~ZBLaboratoryNavigation()
{
    delete m_pDirOperate;
}

// Fills three tables by numeral length: 三 gives "03" and 十 gives "10", 三十 gives "30" and 十三 gives
// "13", 三十五 gives "35". Every value has two digits, so comparing keys as text puts them in numeric
// order. getSortKey changes nothing while the tables are empty.
void ZBLaboratoryNavigation::initNumeralTables()
{
    m_unitTable.clear();
    m_tensTable.clear();
    m_compoundTable.clear();
    m_unitTable.insert(QString(QChar(Zero)), QStringLiteral("00"));
    m_unitTable.insert(QString(QChar(Ten)), QStringLiteral("10"));
    for (int x = 1; x <= 9; ++x) {
        const QChar tensDigit(Digits[x - 1]);
        m_unitTable.insert(QString(tensDigit), QStringLiteral("0%1").arg(x));
        // A digit before ten multiplies it, a digit after ten is added to it.
        m_tensTable.insert(QString(tensDigit) + QChar(Ten), QString::number(x) + QLatin1Char('0'));
        m_tensTable.insert(QString(QChar(Ten)) + tensDigit, QStringLiteral("1%1").arg(x));
        for (int y = 1; y <= 9; ++y)
            m_compoundTable.insert(QString(tensDigit) + QChar(Ten) + QChar(Digits[y - 1]),
                                   QStringLiteral("%1%2").arg(x).arg(y));
    }
}

// Tries the longest numerals first, because a shorter form would break up a longer one. 第二十一章
// becomes 第21章; with the two-character table first it would be 第20一章, and with single characters
// first 第021001章.
QString ZBLaboratoryNavigation::getSortKey(const QString &name) const
{
    QString key = name;
    if (key.isEmpty())
        return key;
    // The first kind of numeral that matched decides: smaller forms
    // elsewhere in the name stay as they are.
    if (!replaceNumerals(key, m_compoundTable) && !replaceNumerals(key, m_tensTable))
        replaceNumerals(key, m_unitTable);
    return key;
}

// Sorts pairs of key and name, so the keys decide the order while callers get the real folder
// names, which they need to build paths. 第九章 (key 第09章) thus comes before 第十章 (key 第10章).
QStringList ZBLaboratoryNavigation::sortedFolders(const QString &path) const
{
    QList<QPair<QString, QString>> entries;
    const QStringList names = m_pDirOperate->listDirs(path, false);
    for (const QString &name : names) {
        const QString key = getSortKey(name);
        qCDebug(lcPanelForge) << "ZBLaboratoryNavigation: sort key" << key << "for" << name;
        entries.append({key, name});
    }
    std::stable_sort(entries.begin(), entries.end(),
                     [](const QPair<QString, QString> &a, const QPair<QString, QString> &b) { return a.first < b.first; });
    QStringList sorted;
    sorted.reserve(entries.size());
    for (const auto &entry : qAsConst(entries))
        sorted.append(entry.second);
    return sorted;
}

void ZBLaboratoryNavigation::setGradeData(const QString &subjectPath)
{
    if (!m_pCombo)
        return;
    // Once init has connected the box, refilling it runs onSelectItem: here if a grade was
    // selected, and again when the first item goes into the empty box, since Qt then selects it.
    // Each run sends the signal without arguments.
    m_pCombo->setCurrentIndex(-1);
    m_pCombo->clear();
    const QStringList grades = sortedFolders(subjectPath);
    for (const QString &grade : grades)
        m_pCombo->addItem(grade);
}

// Needs setInitMap before it. The numeral tables must be filled before the first folder list is
// sorted, and the icons loaded before the first chapter button is made.
void ZBLaboratoryNavigation::init()
{
    initNumeralTables();
    m_strOtherDir = m_initMap.value(QStringLiteral("otherDir")).toString();
    // "otherDir" ends in a separator; the picture names are joined with
    // one more, as the stored layouts expect.
    m_checkedIcon = PanelForge::CheckedPicture::icon(m_strOtherDir + QStringLiteral("/ZIDI_CIRCLE_CHECKED_20X20.png"));
    m_uncheckedIcon =
        PanelForge::CheckedPicture::icon(m_strOtherDir + QStringLiteral("/ZIDI_CIRCLE_UNCHECKED_20X20.png"));

    m_pMainLayout = new QVBoxLayout(this);
    m_pCombo = new QComboBox(this);
    m_pCombo->setEditable(false);
    m_pCombo->setFixedSize(m_comboSize);
    // Filled before the connection below, so the first selection sends no signal to the outside.
    setGradeData(m_strSubjectPath);
    connect(m_pCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this](int index) { onSelectItem(m_pCombo->itemText(index)); });

    m_pMainLayout->addWidget(m_pCombo);
    m_pItemLayout = new QVBoxLayout;
    m_pItemLayout->setSpacing(0);
    m_pMainLayout->addLayout(m_pItemLayout);
    m_pMainLayout->setSpacing(18);
    m_pMainLayout->setAlignment(Qt::AlignTop);
    m_pMainLayout->setContentsMargins(10, 12, 10, 12);

    auto *view = new QListView(m_pCombo);
    view->setStyleSheet(QStringLiteral(
        "QListView{outline:none;background:#f2f2f2;border:1px solid #e0e0e0;}"
        "QListView::item{border:0px solid white;margin:0px;padding-left:10px;padding-right:10px;height:24px;}"
        "QListView::item:!hover:!pressed:!selected{color:#000000;font-size:14px;}"
        "QListView::item:hover:!pressed{background:#3aa501;color:#ffffff;font-size:14px;}"
        "QListView::item:selected:!hover{background:#f2f2f2;color:#333333;font-size:14px;}"));
    m_pCombo->setStyleSheet(
        QStringLiteral("QComboBox{border:1px solid #e0e0e0;border-radius:0px;padding-left:14px;padding-right:10px;"
                       "color:#333333;font-size:14px;background:#ffffff;}"
                       "QComboBox:editable{background:#ffffff;}"
                       "QComboBox::drop-down{subcontrol-origin:padding;subcontrol-position:top right;"
                       "border-left-width:0px;border-left-color:darkgray;border-left-style:solid;"
                       "border-top-right-radius:0px;border-bottom-right-radius:0px;color:#333333;font-size:14px;}"
                       "QComboBox::down-arrow{image:%1;}"
                       "QComboBox::down-arrow:on{image:%2;}")
            .arg(PanelForge::CheckedPicture::styleUrl(m_strOtherDir + QStringLiteral("/ZIDI_TRANGLE_DOWN_10X10.png")),
                 PanelForge::CheckedPicture::styleUrl(m_strOtherDir + QStringLiteral("/ZIDI_TRANGLE_UP_10X10.png"))));
    m_pCombo->setView(view);
    // Selecting the first grade above went unnoticed by onSelectItem, so its chapters are loaded
    // directly.
    loadChildNavigation(m_pCombo->itemText(0));
}

void ZBLaboratoryNavigation::clearChapterButtons()
{
    // takeAt passes the layout item to the caller, and deleting it leaves its widget alive. The
    // button is therefore hidden at once and deleted separately, once control is back in the event
    // loop.
    while (QLayoutItem *item = m_pItemLayout->takeAt(0)) {
        if (QWidget *widget = item->widget())
            widget->setVisible(false);
        delete item;
    }
    // A button may be the one whose press led here: let it finish first.
    for (QToolButton *button : qAsConst(m_chapterButtons))
        button->deleteLater();
    // sltOnClickNavigationItem ignores any button no longer in this list, including those still
    // waiting for deletion.
    m_chapterButtons.clear();
    m_pItemLayout->update();
    update();
    layout()->update();
}

// Rebuilds the buttons for one grade. An empty `text` makes the path that of the subject folder
// itself.
void ZBLaboratoryNavigation::loadChildNavigation(QString text)
{
    if (!m_pItemLayout)
        return;
    clearChapterButtons();
    // Every chapter folder gets its button, also when two share a key.
    const QStringList chapters = sortedFolders(m_strSubjectPath + QLatin1Char('/') + text);
    const int w = width();
    const QFontMetrics metrics(QApplication::font());
    for (const QString &chapter : chapters) {
        auto *button = new QToolButton(this);
        button->setStyleSheet(QLatin1String(ChapterLook));
        button->setFixedHeight(30);
        // The widget is fixed at 204 wide, so a button gets 184, which leaves the layout's margin
        // of 10 on either side, and its text is cut at 139.
        button->setFixedWidth(w - 20);
        button->setText(metrics.elidedText(chapter, Qt::ElideRight, w - 65));
        button->setToolTip(chapter);
        // The button's text may be shortened, so the full folder name is kept here for the press
        // handler to build the path from.
        button->setProperty("ID", chapter);
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        button->setIcon(m_uncheckedIcon);
        connect(button, &QToolButton::pressed, this, &ZBLaboratoryNavigation::sltOnClickNavigationItem);
        m_chapterButtons.append(button);
        m_pItemLayout->addWidget(button);
    }
}

// Reads the grade from the box instead of `text`. The signal goes out after the rebuild, so a
// receiver that asks for chapterButtons gets the new ones, none of them checked yet.
void ZBLaboratoryNavigation::onSelectItem(QString text)
{
    Q_UNUSED(text)
    loadChildNavigation(m_pCombo->currentText());
    emit sigSendEventToFriend();
}

// Works only through a button's signal, since sender() is null in a direct call.
void ZBLaboratoryNavigation::sltOnClickNavigationItem()
{
    auto *pressed = qobject_cast<QToolButton *>(sender());
    if (!pressed || !m_chapterButtons.contains(pressed))
        return;
    const QString chapter = pressed->property("ID").toString();
    // Every button is restyled, which also unchecks the one pressed before.
    for (QToolButton *button : qAsConst(m_chapterButtons)) {
        const bool checked = button == pressed;
        button->setIcon(checked ? m_checkedIcon : m_uncheckedIcon);
        button->setStyleSheet(QLatin1String(checked ? ChapterCheckedLook : ChapterUncheckedLook));
    }
    // Subject path, grade and chapter are joined by "/"; the full names are used, not the
    // shortened text.
    emit sigSendEventToFriend(m_strSubjectPath + QLatin1Char('/') + m_pCombo->currentText() + QLatin1Char('/') + chapter);
}

void ZBLaboratoryNavigation::setNavigationPath(const QString &subjectPath)
{
    m_strSubjectPath = subjectPath;
    if (!m_pCombo)
        return;
    setGradeData(m_strSubjectPath);
    // Loads the first grade even if the refill changed no selection, as when the box was empty and
    // stays so; the old buttons are cleared in that case too.
    loadChildNavigation(m_pCombo->itemText(0));
}

// A QWidget subclass does not draw the background and border of its style sheet by itself, so they
// are painted here.
void ZBLaboratoryNavigation::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    PanelForge::paintStyleSheet(this);
}
