// SPDX-License-Identifier: LGPL-2.1-or-later
#include "zbshortcutbox.h"

#include "common/checkedpicture.h"
#include "zblistwidget.h"

#include "common/framekeys.h"
#include "common/initguard.h"
#include "common/stylesheetpaint.h"
#include "host/izbapplication.h"
#include "panelforgelog.h"

#include <QDesktopServices>
#include <QEvent>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QUrl>

namespace {

// Keeps a list of file shortcuts in a small tool window and opens the one clicked. The entries
// come in as one string of paths separated by ";", which init splits into rows of the list widget,
// and getInfoFromBox joins the rows into the same form again. The footer buttons add files through
// a dialog and switch the list between opening and ticking. setIZBApplication must come before
// init, and init before the entries are set.
const char ButtonStyle[] = "QPushButton{border:0px solid gray;border-top:1px solid #cfcfcf;background-color:white;}"
                           "QPushButton:hover{background-color:#e5e5e5}"
                           "QPushButton:checked{background-color:#e5e5e5}";

// The shown name: what follows the last "/", the whole path without one.
QString entryName(const QString &path)
{
    // "/a/b.txt" gives "b.txt", while "/a/b/" gives an empty name, which appendPath takes as a
    // sign to skip the entry.
    return path.section(QLatin1Char('/'), -1);
}

// Called by init each time, so it also puts back the icon that the delete button changes while
// rows are being ticked.
void styleFooterButton(QPushButton *button, bool checkable, const QString &icon)
{
    button->setCheckable(checkable);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    button->setFixedHeight(45);
    button->setFlat(true);
    button->setIcon(PanelForge::CheckedPicture::icon(icon));
    button->setIconSize(QSize(24, 24));
    button->setStyleSheet(QLatin1String(ButtonStyle));
}

} // namespace

ZBShortcutBox::ZBShortcutBox(QWidget *parent)
    : QWidget(parent)
{
    installEventFilter(this);
}

void ZBShortcutBox::setIZBApplication(IZBApplication *app)
{
    m_pIApp = app;
}

void ZBShortcutBox::setFileChooser(FileChooser chooser)
{
    // An empty function is allowed: sltAddButtonClicked then opens the normal file dialog.
    m_fileChooser = std::move(chooser);
}

void ZBShortcutBox::init(const QVariantMap &map)
{
    if (!PanelForge::canInit(m_pIApp, "ZBShortcutBox::init"))
        return;
    m_initMap = map;
    const QString imageDir = PanelForge::frameValue(m_pIApp, PanelForge::FrameKeys::ImageDir);
    // Added to the map so that the list widget's init receives the image directory too; it
    // replaces a value the caller put under the same key.
    m_initMap.insert(QStringLiteral("imageDir"), imageDir);
    m_strDeleteIcon = imageDir + QStringLiteral("/other/ZIDI_SYSTEMQUICK_DELETE.png");
    m_strAddIcon = imageDir + QStringLiteral("/other/ZIDI_SYSTEMQUICK_ADD.png");
    m_strCompleteIcon = imageDir + QStringLiteral("/other/ZIDI_SYSTEMQUICK_COMPELETE.png");

    // A second init hands in a new list: the children stay, their state
    // starts over.
    if (!m_pGridLayout)
        build();
    m_pListWidget->init(m_initMap);
    m_nDeleteState = 0;
    styleFooterButton(m_pAddBtn, false, m_strAddIcon);
    styleFooterButton(m_pDeleteBtn, true, m_strDeleteIcon);
    m_pAddBtn->setEnabled(true);
    m_pDeleteBtn->setChecked(false);

    // The style sheet below selects by this name, so the border stays on the box and is not
    // inherited by its children. Both have to change together.
    setObjectName(QStringLiteral("ZBShortcutBox"));
    setStyleSheet(QStringLiteral("QWidget#ZBShortcutBox{border:1px solid #e0e0e0;border-radius:3px;background-color:white}"));
    // Changing the flags hides a widget that is already visible, so the box has to be shown after
    // its first init.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    m_bDialogOpen = false;
    retranslateUi();

    // Comes last because it needs the list widget built and initialised.
    setShortCutbox(m_initMap.value(QStringLiteral("ShortCutPath")));
}

// Must run only once: a second run would connect the buttons again, and each click would then call
// its slot twice.
void ZBShortcutBox::build()
{
    m_pGridLayout = new QGridLayout(this);
    m_pGridLayout->setContentsMargins(1, 10, 1, 1);
    m_pGridLayout->setSpacing(0);

    m_pTitleLabel = new QLabel(this);
    m_pTitleLabel->setFixedHeight(45);
    m_pTitleLabel->setAlignment(Qt::AlignLeft);
    m_pTitleLabel->setStyleSheet(QStringLiteral(
        "background-color:white;border: 0px solid gray;border-bottom:1px solid #cfcfcf;padding:10px"));

    m_pListWidget = new ZBListWidget(this);
    m_pAddBtn = new QPushButton(this);
    m_pDeleteBtn = new QPushButton(this);

    m_pGridLayout->addWidget(m_pTitleLabel, 0, 0, 1, 2);
    // The list spans rows 1 to 30 and the buttons follow in row 31; title and list cover both
    // columns.
    m_pGridLayout->addWidget(m_pListWidget, 1, 0, 30, 2);
    m_pGridLayout->addWidget(m_pAddBtn, 31, 0);
    m_pGridLayout->addWidget(m_pDeleteBtn, 31, 1);

    connect(m_pAddBtn, &QPushButton::clicked, this, &ZBShortcutBox::sltAddButtonClicked);
    connect(m_pDeleteBtn, &QPushButton::clicked, this, &ZBShortcutBox::sltDeleteButtonClicked);
    connect(m_pListWidget, &ZBListWidget::sigItemClicked, this, &ZBShortcutBox::sltItemClicked);
}

void ZBShortcutBox::retranslateUi()
{
    if (m_pTitleLabel)
        m_pTitleLabel->setText(QObject::tr("ID_SYSTEM_QUICK"));
}

// Replaces all rows. "a;b;" splits into "a", "b" and an empty part, which appendPath drops, so the
// closing separator written by getInfoFromBox adds no row.
void ZBShortcutBox::setShortCutbox(const QVariant &list)
{
    m_pListWidget->clearShortcuts();
    const QStringList parts = list.toString().split(QLatin1Char(';'), Qt::KeepEmptyParts, Qt::CaseSensitive);
    for (const QString &part : parts)
        appendPath(part);
}

void ZBShortcutBox::appendPath(const QString &path)
{
    const QString name = entryName(path);
    if (name.isEmpty())
        return;
    m_pListWidget->addShortcutItem(QFileIconProvider().icon(QFileInfo(path)), name, path);
}

// Writes the paths in row order, each followed by ";", the last one too: two rows give "a;b;".
// Rows without a widget are left out, and before init the result is empty.
QString ZBShortcutBox::getInfoFromBox() const
{
    QString list;
    if (!m_pListWidget)
        return list;
    for (int row = 0; row < m_pListWidget->count(); ++row) {
        if (QWidget *box = m_pListWidget->itemWidget(m_pListWidget->item(row)))
            list += box->property("data").toString() + QLatin1Char(';');
    }
    return list;
}

void ZBShortcutBox::sltAddButtonClicked()
{
    // The dialog takes the activation; the box stays up behind it.
    m_bDialogOpen = true;
    const QString caption = QStringLiteral("选择文件");
    // A cancelled dialog returns an empty list, so the loop adds nothing and the flag is still
    // cleared at the end.
    const QStringList paths = m_fileChooser ? m_fileChooser(nullptr, caption)
                                            : QFileDialog::getOpenFileNames(nullptr, caption, QString(), QString());
    for (const QString &path : paths) {
        // The stored list separates entries by ";": such a path would come
        // back as bogus entries.
        if (path.contains(QLatin1Char(';'))) {
            qCWarning(lcPanelForge) << "ZBShortcutBox::sltAddButtonClicked: a path holding \";\" cannot be kept:"
                                    << path;
            continue;
        }
        appendPath(path);
    }
    // Cleared only when the dialog is done; until then eventFilter lets the box stay visible.
    m_bDialogOpen = false;
}

// The first click starts ticking and locks the add button; the second ends it, and the list's
// return to mode 0 removes the ticked rows. The click has already toggled the button, so
// setChecked ties its look to m_nDeleteState and not to the toggle.
void ZBShortcutBox::sltDeleteButtonClicked()
{
    if (m_nDeleteState == 0) {
        m_nDeleteState = 1;
        m_pAddBtn->setEnabled(false);
        m_pDeleteBtn->setIcon(PanelForge::CheckedPicture::icon(m_strCompleteIcon));
        m_pDeleteBtn->setChecked(true);
        m_pListWidget->setMode(1);
    } else {
        m_nDeleteState = 0;
        m_pDeleteBtn->setIcon(PanelForge::CheckedPicture::icon(m_strDeleteIcon));
        m_pDeleteBtn->setChecked(false);
        m_pAddBtn->setEnabled(true);
        m_pListWidget->setMode(0);
    }
}

void ZBShortcutBox::sltItemClicked(QVariant data)
{
    // A local file URL: "#", "?" and "%" in a name stay part of the path.
    QDesktopServices::openUrl(QUrl::fromLocalFile(data.toString()));
}

// Hides the box when its window loses activation, unless the file dialog caused it. That event is
// consumed; all others go on to their normal handling.
bool ZBShortcutBox::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == this && event->type() == QEvent::WindowDeactivate) {
        if (!m_bDialogOpen)
            hide();
        return true;
    }
    return false;
}

void ZBShortcutBox::paintEvent(QPaintEvent *event)
{
    // A subclass of QWidget does not draw its style sheet's background and border by itself, so
    // they are painted here first.
    PanelForge::paintStyleSheet(this);
    QWidget::paintEvent(event);
}

void ZBShortcutBox::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
}
