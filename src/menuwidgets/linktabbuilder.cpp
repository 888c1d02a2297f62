// SPDX-License-Identifier: LGPL-2.1-or-later
#include "menuwidgets/linktabbuilder.h"

#include "common/checkedpicture.h"
#include "common/toolbarpushbutton.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QStackedWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace PanelForge {

namespace {

const QString kLineStyle = QStringLiteral("QLineEdit{font-size:14px;color:#333333;}");

}

LinkTabBuilder::LinkTabBuilder(QStackedWidget *stack, const LinkDialogLook &look, const QStringList &ids, const QStringList &texts,
                               std::function<QString(const QString &)> iconPath)
    : m_stack(stack)
    , m_look(look)
    , m_ids(ids)
    , m_texts(texts)
    , m_iconPath(std::move(iconPath))
{
}

QToolButton *LinkTabBuilder::borderedButton(QWidget *parent, const QString &text, int width, int height, const QString &style)
{
    auto *button = new QToolButton(parent);
    button->setText(text);
    button->setFixedSize(width, height);
    button->setStyleSheet(style);
    button->setCheckable(true);
    return button;
}

QVBoxLayout *LinkTabBuilder::addPage(int tab)
{
    auto *page = new QFrame(m_stack);
    m_stack->insertWidget(tab, page);
    m_pages[tab] = page;
    auto *label = new QLabel(page);
    // Translations are shown as they are, never as markup.
    label->setTextFormat(Qt::PlainText);
    label->setText(m_texts.at(InputFileId + tab) + QLatin1Char(':'));
    label->setFixedSize(300, 44);
    label->setStyleSheet(QStringLiteral("QLabel{font-size:14px;color:#333333;}"));
    m_labels[tab] = label;
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(28, 0, 20, 20);
    layout->setSpacing(3);
    layout->addWidget(label);
    return layout;
}

LinkTabBuilder::FileTab LinkTabBuilder::buildFileTab()
{
    QVBoxLayout *layout = addPage(0);
    QFrame *page = m_pages[0];
    auto *edit = new QLineEdit(page);
    edit->setObjectName(QStringLiteral("fileEdit"));
    edit->setFixedSize(330, 44);
    edit->setStyleSheet(kLineStyle);
    layout->addWidget(edit);
    layout->setSpacing(10);
    auto *scanRow = new QHBoxLayout;
    scanRow->setSpacing(0);
    scanRow->addStretch();
    QToolButton *scan = borderedButton(page, m_texts.at(ScanId), 73, 30, m_look.buttonStyle);
    scan->setObjectName(QStringLiteral("scanButton"));
    scanRow->addWidget(scan);
    layout->addLayout(scanRow);
    layout->addStretch();
    return {edit, scan};
}

QLineEdit *LinkTabBuilder::buildWebTab()
{
    QVBoxLayout *layout = addPage(1);
    auto *edit = new QLineEdit(m_pages[1]);
    edit->setObjectName(QStringLiteral("webEdit"));
    edit->setFixedSize(330, 44);
    edit->setStyleSheet(kLineStyle);
    layout->addWidget(edit);
    layout->addStretch();
    return edit;
}

QTextEdit *LinkTabBuilder::buildTextTab()
{
    QVBoxLayout *layout = addPage(2);
    auto *edit = new QTextEdit(m_pages[2]);
    edit->setObjectName(QStringLiteral("textEdit"));
    // A text link is plain text: pasted markup must not become formatting.
    edit->setAcceptRichText(false);
    edit->setContextMenuPolicy(Qt::NoContextMenu);
    edit->setStyleSheet(QStringLiteral("QTextEdit{border:1px solid #cfcfcf;font-size:14px;color:#333333;border-radius:3px}"));
    layout->setSpacing(-1);
    layout->addWidget(edit, 1);
    return edit;
}

LinkTabBuilder::PageTab LinkTabBuilder::buildPageTab(const QString &frameImageDir)
{
    QVBoxLayout *layout = addPage(3);
    auto *combo = new QComboBox(m_pages[3]);
    combo->setObjectName(QStringLiteral("pageCombo"));
    combo->setFixedSize(330, 44);
    combo->setMaxVisibleItems(10);
    auto *list = new QListView(combo);
    list->setStyleSheet(m_look.listStyle);
    combo->setView(list);
    combo->setStyleSheet(m_look.comboStyle);
    auto *down = new toolbarPushButton(combo, QString(), QStringLiteral("down"), QStringLiteral("down"));
    down->init({{QStringLiteral("imageDir"), frameImageDir}});
    down->setGeometry(combo->width() - 27, 10, 26, 26);
    layout->addWidget(combo);
    layout->addStretch();
    return {combo, down};
}

LinkTabBuilder::ToolTab LinkTabBuilder::buildToolTab(QObject *groupParent)
{
    QVBoxLayout *layout = addPage(4);
    QFrame *page = m_pages[4];
    layout->setContentsMargins(m_look.green ? 18 : 28, 0, 20, 20);
    layout->setSpacing(-1);
    ToolTab tab{new QButtonGroup(groupParent), {}};
    tab.group->setExclusive(true);
    QHBoxLayout *row = nullptr;
    QGridLayout *grid = nullptr;
    if (m_look.green) {
        row = new QHBoxLayout;
        row->setSpacing(0);
        layout->addLayout(row);
    } else {
        grid = new QGridLayout;
        grid->setHorizontalSpacing(10);
        grid->setVerticalSpacing(10);
        layout->addLayout(grid);
    }
    for (int k = 0; k < kLinkToolCount; ++k) {
        const QString &id = m_ids.at(FirstToolId + k);
        auto *tool = new QToolButton(page);
        tool->setProperty("ID", id);
        tool->setCheckable(true);
        tool->setFixedSize(80, 60);
        tool->setIcon(CheckedPicture::icon(m_iconPath(id)));
        tool->setIconSize(QSize(32, 32));
        tool->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        tool->setStyleSheet(m_look.toolStyle);
        const QString text = m_texts.at(FirstToolId + k);
        tool->setToolTip(text);
        tool->setText(tool->fontMetrics().elidedText(text, Qt::ElideRight, tool->width() - 10));
        tab.group->addButton(tool, k);
        if (row)
            row->addWidget(tool);
        else
            grid->addWidget(tool, k / 3, k % 3);
        tab.tools[k] = tool;
    }
    layout->addStretch();
    return tab;
}

}
