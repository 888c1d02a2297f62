#include "menuwidgets/settinglink.h"

#include "common/checkedpicture.h"
#include "common/framesetting.h"
#include "common/toolbarpushbutton.h"
#include "host/izbframe.h"
#include "panelforgelog.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QDesktopWidget>
#include <QEvent>
#include <QFileDialog>
#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QPixmap>
#include <QStackedWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QSize kDialogSize(490, 343);
// Used for the style sheets when no frame tells the font height.
const int kDefaultFontHeight = 14;

// Positions in the identifier table.
enum {
    LinkFile = 0,
    InputFile = 5,
    Scan = 10,
    Ok = 11,
    Cancel = 12,
    FirstTool = 14,
    Number = 19,
    Page = 20,
};

const QStringList &identifierTable()
{
    static const QStringList ids{
        QStringLiteral("ID_ZB_ITEM_LINK_FILE"),        QStringLiteral("ID_ZB_ITEM_LINK_WEB"),
        QStringLiteral("ID_ZB_ITEM_LINK_TEXT"),        QStringLiteral("ID_ZB_ITEM_LINK_PAGINATION"),
        QStringLiteral("ID_ZB_ITEM_LINK_TOOLS"),       QStringLiteral("ID_ZB_ITEM_INPUT_FILE"),
        QStringLiteral("ID_ZB_ITEM_INPUT_WEB"),        QStringLiteral("ID_ZB_ITEM_INPUT_TEXT"),
        QStringLiteral("ID_ZB_ITEM_INPUT_PAGINATION"), QStringLiteral("ID_ZB_ITEM_INPUT_TOOLS"),
        QStringLiteral("ID_ZB_ITEM_SCAN"),             QStringLiteral("ID_ZB_ITEM_OK"),
        QStringLiteral("ID_ZB_ITEM_CANCEL"),           QStringLiteral("ID_ZB_ITEM_PAGE_VIEW"),
        QStringLiteral("ID_TOOL_CURTAIN"),             QStringLiteral("ID_TOOL_SPOTLIGHT"),
        QStringLiteral("ID_TOOL_SCREENCAPTURER"),      QStringLiteral("ID_TOOL_CLOCK_TIMER"),
        QStringLiteral("ID_TOOL_VestaVK"),             QStringLiteral("ID_ZB_ITEM_NUMBER"),
        QStringLiteral("ID_ZB_ITEM_PAGE"),
    };
    return ids;
}

QLabel *plainLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(parent);
    // Translations and host texts are shown as they are, never as markup.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    return label;
}

}

SettingLink::SettingLink(QWidget *parent)
    : QWidget(parent)
{
}

SettingLink::~SettingLink() = default;

void SettingLink::setIZBApplication(IZBApplication *app)
{
    m_pIApp = app;
}

void SettingLink::setIZBFrame(IZBFrame *frame)
{
    m_pFrame = frame;
}

void SettingLink::initButtonInfo()
{
    m_listIds = identifierTable();
    m_listTexts.clear();
    for (const QString &id : qAsConst(m_listIds))
        m_listTexts << PanelForge::identifierText(id);
}

QString SettingLink::find_id_path(QString id)
{
    return m_mapInit.value(QStringLiteral("imageDir")).toString() + QStringLiteral("64_64/") + id + QStringLiteral(".png");
}

QPoint SettingLink::openingPosition(const QSize &desktop)
{
    return QPoint((desktop.width() - kDialogSize.width()) / 2, (desktop.height() - kDialogSize.height()) / 2);
}

void SettingLink::readSettings()
{
    auto read = [this](const QString &key) {
        QVariant value;
        if (m_pFrame)
            value = m_pFrame->getParameters(key);
        if (m_pIApp)
            value = PanelForge::frameSetting(m_pIApp, key);
        return value;
    };
    m_nFontHeight = read(QStringLiteral("frameFontHeight")).toInt();
    if (m_nFontHeight < 1)
        m_nFontHeight = kDefaultFontHeight;
    m_strAppName = read(QStringLiteral("AppName")).toString();
    m_strFrameImageDir = read(QStringLiteral("imageDir")).toString();
}

void SettingLink::buildStyles()
{
    const bool green = m_strAppName.compare(QLatin1String("Slatewise"), Qt::CaseInsensitive) == 0;
    const QString accent = green ? QStringLiteral("#3aa501") : QStringLiteral("#da3b01");
    const QString font = QString::number(m_nFontHeight);
    m_strTabStyle = QStringLiteral("QToolButton{border:0.5px solid #cfcfcf;background-color:#f2f2f2;color #333333;font-size:%1px;color:#333333;}"
                                   "QToolButton:checked{border:NO;background-color:white;color:%2}")
                        .arg(font, accent);
    m_strButtonStyle = QStringLiteral("QToolButton{border:1px solid #cfcfcf;background-color:white;border-radius:2px;font-size:%1px;color:#333333;}"
                                      "QToolButton:checked{border:1px solid %2;color:%2;}")
                           .arg(font, accent);
    m_strToolStyle = QStringLiteral("QToolButton{border:NO;background-color:white;color #333333;font-size:%1px}"
                                    "QToolButton:checked{border:1px solid %2;background-color:white;color:%2;}")
                         .arg(font, accent);
    m_strComboStyle = QStringLiteral("QComboBox{border:1px solid #cfcfcf;font-size:%1px;border-radius:3px}QComboBox::drop-down{border:0px}"
                                     "QComboBox QAbstractItemView{selection-color:#ffffff;selection-background-color:%2;}")
                          .arg(font, accent);
    m_strListStyle = QStringLiteral("QListView::item {font-size:%1px; border-bottom: 5px solid white; margin:0px; }"
                                    "QListView::item:selected {color: %2;}")
                         .arg(font, accent);
}

void SettingLink::init(const QVariantMap &map)
{
    if (m_pTitleLabel)
        return;
    m_mapInit = map;
    initButtonInfo();
    readSettings();
    buildStyles();
    const bool lumora = m_strAppName == QLatin1String("Lumora");

    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    installEventFilter(this);
    setFixedSize(kDialogSize);
    move(openingPosition(QApplication::desktop()->geometry().size()));
    setAttribute(Qt::WA_TranslucentBackground);

    auto *inner = new QFrame(this);
    inner->setGeometry(5, 5, 485, 338);

    auto *titleRow = new QHBoxLayout;
    titleRow->setSpacing(0);
    titleRow->setContentsMargins(20, 0, 10, 0);
    m_pTitleLabel = plainLabel(QObject::tr("ID_ZB_ITEM_LINK"), inner);
    m_pTitleLabel->setFixedHeight(52);
    titleRow->addWidget(m_pTitleLabel);
    titleRow->addStretch();
    m_pCloseBtn = new QToolButton(inner);
    m_pCloseBtn->setObjectName(QStringLiteral("closeButton"));
    m_pCloseBtn->setFixedSize(30, 30);
    m_pCloseBtn->setAutoRaise(true);
    m_pCloseBtn->setStyleSheet(QStringLiteral("QToolButton{background-color: transparent;}"));
    const QPixmap close = PanelForge::CheckedPicture::pixmap(m_mapInit.value(QStringLiteral("imageDir")).toString()
                                                             + QStringLiteral("other/ID_SYSTEM_SETUP_CLOSE.png"));
    m_pCloseBtn->setIcon(close);
    m_pCloseBtn->setIconSize(close.size());
    titleRow->addWidget(m_pCloseBtn);

    auto *titleFrame = new QFrame(inner);
    auto *mainLayout = new QVBoxLayout(inner);
    mainLayout->setSpacing(0);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    if (lumora) {
        inner->setStyleSheet(QStringLiteral("QFrame{background-color: #ffffff;}"));
        titleFrame->setFixedHeight(52);
        titleFrame->setStyleSheet(QStringLiteral("QFrame{background-color: #da3b01;}"));
        titleFrame->setLayout(titleRow);
        m_pTitleLabel->setStyleSheet(QStringLiteral("QLabel{font-size: 18px;color:#ffffff;}"));
    } else {
        auto *shadow = new QGraphicsDropShadowEffect(inner);
        shadow->setOffset(0, 0);
        shadow->setColor(Qt::black);
        shadow->setBlurRadius(10);
        inner->setGraphicsEffect(shadow);
        inner->setStyleSheet(QStringLiteral("QFrame{background-color: #ffffff;border-radius:3px}"));
        titleFrame->setFixedHeight(1);
        titleFrame->setStyleSheet(QStringLiteral("QFrame{background-color:#cfcfcf;}"));
        m_pTitleLabel->setStyleSheet(QStringLiteral("QLabel{font-size: 18px;color:#333333;}"));
        mainLayout->addLayout(titleRow);
    }
    mainLayout->addWidget(titleFrame);

    auto *content = new QHBoxLayout;
    content->setSpacing(0);
    content->setContentsMargins(0, 0, 0, 0);
    content->addWidget(buildTabs());
    m_pStack = new QStackedWidget(inner);
    buildPages();
    content->addWidget(m_pStack);
    mainLayout->addLayout(content);
    mainLayout->addWidget(buildBottom());

    connect(m_pCloseBtn, &QToolButton::clicked, this, &QWidget::close);
    connect(m_pCancelBtn, &QToolButton::clicked, this, &QWidget::close);
    connect(m_pDeleteBtn, &QToolButton::clicked, this, &SettingLink::slotDeleteClicked);
    connect(m_pOkBtn, &QToolButton::clicked, this, &SettingLink::slotLinkClicked);
    connect(m_pScanBtn, &QToolButton::clicked, this, &SettingLink::slotFindFilePath);
    connect(m_pComboDownBtn, &QPushButton::clicked, this, &SettingLink::slotcomboboxShowPopup);
    connect(m_pTabBtns[0], &QToolButton::clicked, this, &SettingLink::slotButton_0_clicked);
    connect(m_pTabBtns[1], &QToolButton::clicked, this, &SettingLink::slotButton_1_clicked);
    connect(m_pTabBtns[2], &QToolButton::clicked, this, &SettingLink::slotButton_2_clicked);
    connect(m_pTabBtns[3], &QToolButton::clicked, this, &SettingLink::slotButton_3_clicked);
    connect(m_pTabBtns[4], &QToolButton::clicked, this, &SettingLink::slotButton_4_clicked);
}

QWidget *SettingLink::buildTabs()
{
    auto *column = new QWidget(this);
    auto *layout = new QVBoxLayout(column);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pTabGroup = new QButtonGroup(this);
    m_pTabGroup->setExclusive(true);
    for (int i = 0; i < 5; ++i) {
        auto *tab = new QToolButton(column);
        tab->setObjectName(QStringLiteral("tab_%1").arg(i));
        tab->setCheckable(true);
        tab->setProperty("ID", m_listIds.at(LinkFile + i));
        tab->setText(m_listTexts.at(LinkFile + i));
        tab->setFixedSize(100, 56);
        tab->setIcon(PanelForge::CheckedPicture::icon(find_id_path(m_listIds.at(LinkFile + i))));
        tab->setIconSize(QSize(32, 32));
        tab->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        tab->setStyleSheet(m_strTabStyle);
        m_pTabGroup->addButton(tab, i);
        layout->addWidget(tab);
        m_pTabBtns[i] = tab;
    }
    return column;
}

QFrame *SettingLink::addPage(int index)
{
    auto *page = new QFrame(m_pStack);
    m_pStack->insertWidget(index, page);
    m_pPages[index] = page;
    QLabel *label = plainLabel(m_listTexts.at(InputFile + index) + QLatin1Char(':'), page);
    label->setFixedSize(300, 44);
    label->setStyleSheet(QStringLiteral("QLabel{font-size:14px;color:#333333;}"));
    m_pPageLabels[index] = label;
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(28, 0, 20, 20);
    layout->setSpacing(3);
    layout->addWidget(label);
    return page;
}

QToolButton *SettingLink::borderedButton(QWidget *parent, const QString &text, int width, int height)
{
    auto *button = new QToolButton(parent);
    button->setText(text);
    button->setFixedSize(width, height);
    button->setStyleSheet(m_strButtonStyle);
    button->setCheckable(true);
    return button;
}

void SettingLink::buildPages()
{
    const QString lineStyle = QStringLiteral("QLineEdit{font-size:14px;color:#333333;}");

    QFrame *file = addPage(0);
    auto *fileLayout = static_cast<QVBoxLayout *>(file->layout());
    m_pFileEdit = new QLineEdit(file);
    m_pFileEdit->setObjectName(QStringLiteral("fileEdit"));
    m_pFileEdit->setFixedSize(330, 44);
    m_pFileEdit->setStyleSheet(lineStyle);
    fileLayout->addWidget(m_pFileEdit);
    fileLayout->setSpacing(10);
    auto *scanRow = new QHBoxLayout;
    scanRow->setSpacing(0);
    scanRow->addStretch();
    m_pScanBtn = borderedButton(file, m_listTexts.at(Scan), 73, 30);
    m_pScanBtn->setObjectName(QStringLiteral("scanButton"));
    scanRow->addWidget(m_pScanBtn);
    fileLayout->addLayout(scanRow);
    fileLayout->addStretch();

    QFrame *web = addPage(1);
    m_pWebEdit = new QLineEdit(web);
    m_pWebEdit->setObjectName(QStringLiteral("webEdit"));
    m_pWebEdit->setFixedSize(330, 44);
    m_pWebEdit->setStyleSheet(lineStyle);
    auto *webLayout = static_cast<QVBoxLayout *>(web->layout());
    webLayout->addWidget(m_pWebEdit);
    webLayout->addStretch();

    QFrame *text = addPage(2);
    m_pTextEdit = new QTextEdit(text);
    m_pTextEdit->setObjectName(QStringLiteral("textEdit"));
    // A text link is plain text: pasted markup must not become formatting.
    m_pTextEdit->setAcceptRichText(false);
    m_pTextEdit->setContextMenuPolicy(Qt::NoContextMenu);
    m_pTextEdit->setStyleSheet(QStringLiteral("QTextEdit{border:1px solid #cfcfcf;font-size:14px;color:#333333;border-radius:3px}"));
    auto *textLayout = static_cast<QVBoxLayout *>(text->layout());
    textLayout->setSpacing(-1);
    textLayout->addWidget(m_pTextEdit, 1);

    QFrame *pages = addPage(3);
    m_pPageCombo = new QComboBox(pages);
    m_pPageCombo->setObjectName(QStringLiteral("pageCombo"));
    m_pPageCombo->setFixedSize(330, 44);
    m_pPageCombo->setMaxVisibleItems(10);
    auto *list = new QListView(m_pPageCombo);
    list->setStyleSheet(m_strListStyle);
    m_pPageCombo->setView(list);
    m_pPageCombo->setStyleSheet(m_strComboStyle);
    m_pComboDownBtn = new toolbarPushButton(m_pPageCombo, QString(), QStringLiteral("down"), QStringLiteral("down"));
    m_pComboDownBtn->init({{QStringLiteral("imageDir"), m_strFrameImageDir}});
    m_pComboDownBtn->setGeometry(m_pPageCombo->width() - 27, 10, 26, 26);
    auto *pageLayout = static_cast<QVBoxLayout *>(pages->layout());
    pageLayout->addWidget(m_pPageCombo);
    pageLayout->addStretch();

    QFrame *tools = addPage(4);
    auto *toolsLayout = static_cast<QVBoxLayout *>(tools->layout());
    const bool green = m_strAppName.compare(QLatin1String("Slatewise"), Qt::CaseInsensitive) == 0;
    toolsLayout->setContentsMargins(green ? 18 : 28, 0, 20, 20);
    toolsLayout->setSpacing(-1);
    m_pToolGroup = new QButtonGroup(this);
    m_pToolGroup->setExclusive(true);
    QHBoxLayout *row = nullptr;
    QGridLayout *grid = nullptr;
    if (green) {
        row = new QHBoxLayout;
        row->setSpacing(0);
        toolsLayout->addLayout(row);
    } else {
        grid = new QGridLayout;
        grid->setHorizontalSpacing(10);
        grid->setVerticalSpacing(10);
        toolsLayout->addLayout(grid);
    }
    for (int k = 0; k < 4; ++k) {
        const QString &id = m_listIds.at(FirstTool + k);
        auto *tool = new QToolButton(tools);
        tool->setProperty("ID", id);
        tool->setCheckable(true);
        tool->setFixedSize(80, 60);
        tool->setIcon(PanelForge::CheckedPicture::icon(find_id_path(id)));
        tool->setIconSize(QSize(32, 32));
        tool->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        tool->setStyleSheet(m_strToolStyle);
        const QString text = m_listTexts.at(FirstTool + k);
        tool->setToolTip(text);
        tool->setText(tool->fontMetrics().elidedText(text, Qt::ElideRight, tool->width() - 10));
        m_pToolGroup->addButton(tool, k);
        if (row)
            row->addWidget(tool);
        else
            grid->addWidget(tool, k / 3, k % 3);
        m_pToolBtns[k] = tool;
    }
    toolsLayout->addStretch();
}

QFrame *SettingLink::buildBottom()
{
    auto *bottom = new QFrame(this);
    bottom->setFixedHeight(60);
    bottom->setStyleSheet(QStringLiteral("QFrame{background-color: #f7f7f7;border:1px solid #cfcfcf}"));
    auto *row = new QHBoxLayout(bottom);
    row->setSpacing(10);
    row->setContentsMargins(20, 0, 20, 0);
    row->addStretch();
    m_pBottomGroup = new QButtonGroup(this);
    m_pBottomGroup->setExclusive(true);
    m_pDeleteBtn = borderedButton(bottom, PanelForge::identifierText(QStringLiteral("ID_ZB_ITEM_EDIT_DELETE")), 72, 30);
    m_pDeleteBtn->setObjectName(QStringLiteral("deleteButton"));
    m_pOkBtn = borderedButton(bottom, m_listTexts.at(Ok), 72, 30);
    m_pOkBtn->setObjectName(QStringLiteral("okButton"));
    m_pCancelBtn = borderedButton(bottom, m_listTexts.at(Cancel), 72, 30);
    m_pCancelBtn->setObjectName(QStringLiteral("cancelButton"));
    for (QToolButton *button : {m_pDeleteBtn, m_pOkBtn, m_pCancelBtn}) {
        m_pBottomGroup->addButton(button);
        row->addWidget(button);
    }
    return bottom;
}

QString SettingLink::pageEntryText(int number) const
{
    return m_listTexts.at(Number) + QLatin1Char(' ') + QString::number(number) + QLatin1Char(' ') + m_listTexts.at(Page);
}

void SettingLink::setPageRange(QVariantMap range)
{
    m_mapPageRange = range;
    qCDebug(lcPanelForge) << "SettingLink::setPageRange start " << range;
    if (!m_pPageCombo)
        return;
    m_pPageCombo->clear();
    // The page number travels as the entry's data: the visible text is a
    // translation and may hold blanks of its own.
    for (int n = 1; n <= m_mapPageRange.size(); ++n)
        m_pPageCombo->addItem(pageEntryText(n), n);
}

void SettingLink::showPage(int index)
{
    if (!m_pStack)
        return;
    m_pStack->setCurrentIndex(index);
    m_pTabBtns[index]->setChecked(true);
}

void SettingLink::setLinkValue(QString kind, QVariant value)
{
    qCDebug(lcPanelForge) << "SettingLink::setLinkValue start " << kind << value;
    if (!m_pStack)
        return;
    m_pFileEdit->clear();
    m_pWebEdit->clear();
    m_pTextEdit->clear();
    // An exclusive group keeps one button checked; lift it to clear all.
    m_pToolGroup->setExclusive(false);
    for (QToolButton *tool : m_pToolBtns)
        tool->setChecked(false);
    m_pToolGroup->setExclusive(true);
    m_linkValue = value;

    switch (m_listIds.mid(LinkFile, 5).indexOf(kind)) {
    case 0:
        showPage(0);
        m_pFileEdit->setText(value.toString());
        break;
    case 1:
        showPage(1);
        m_pWebEdit->setText(value.toString());
        break;
    case 2:
        showPage(2);
        m_pTextEdit->setPlainText(value.toString());
        break;
    case 3:
        showPage(3);
        for (int n = 1; n <= m_mapPageRange.size(); ++n) {
            if (m_mapPageRange.value(QString::number(n)) == value) {
                m_pPageCombo->setCurrentIndex(m_pPageCombo->findData(n));
                break;
            }
            qCDebug(lcPanelForge) << "SettingLink::setLinkValue::PAGINATION " << m_pPageCombo->currentText();
        }
        break;
    case 4: {
        qCDebug(lcPanelForge) << "SettingLink::ID_ZB_ITEM_LINK_TOOLS " << kind << value;
        showPage(4);
        const int tool = m_listIds.mid(FirstTool, 4).indexOf(value.toString());
        if (tool >= 0)
            m_pToolBtns[tool]->setChecked(true);
        break;
    }
    default:
        showPage(0);
        break;
    }
}

void SettingLink::slotButton_0_clicked()
{
    m_pStack->setCurrentIndex(0);
}

void SettingLink::slotButton_1_clicked()
{
    m_pStack->setCurrentIndex(1);
}

void SettingLink::slotButton_2_clicked()
{
    m_pStack->setCurrentIndex(2);
}

void SettingLink::slotButton_3_clicked()
{
    m_pStack->setCurrentIndex(3);
}

void SettingLink::slotButton_4_clicked()
{
    m_pStack->setCurrentIndex(4);
}

void SettingLink::slotFindFilePath()
{
    const QString caption;
    const QString dir;
    const QString filter = QStringLiteral("Files(*.txt)");
    const QString path = m_fileChooser ? m_fileChooser(this, caption, dir, filter)
                                       : QFileDialog::getOpenFileName(this, caption, dir, filter);
    // The file dialog took the activation, which hid this dialog.
    show();
    if (path.isEmpty())
        return;
    qCDebug(lcPanelForge) << "slotFindFilePath: " << path;
    m_pFileEdit->setText(path);
}

void SettingLink::slotcomboboxShowPopup()
{
    m_pPageCombo->showPopup();
}

void SettingLink::slotDeleteClicked()
{
    m_linkValue = QVariant();
    m_strLinkType.clear();
    switch (m_pStack->currentIndex()) {
    case 0:
        m_pFileEdit->clear();
        break;
    case 1:
        m_pWebEdit->clear();
        break;
    case 2:
        m_pTextEdit->clear();
        break;
    case 4:
        m_pToolGroup->setExclusive(false);
        for (QToolButton *tool : m_pToolBtns)
            tool->setChecked(false);
        m_pToolGroup->setExclusive(true);
        break;
    default:
        break;
    }
    qCDebug(lcPanelForge) << "slotDeleteClicked()" << m_strLinkType << m_linkValue;
    emit signalLinkInfo(m_strLinkType, m_linkValue);
    hide();
}

void SettingLink::slotLinkClicked()
{
    const int page = m_pStack->currentIndex();
    switch (page) {
    case 0:
        m_linkValue = m_pFileEdit->text();
        break;
    case 1:
        m_linkValue = m_pWebEdit->text();
        break;
    case 2:
        m_linkValue = m_pTextEdit->toPlainText();
        break;
    case 3:
        if (m_pPageCombo->currentIndex() >= 0) {
            const QString key = QString::number(m_pPageCombo->currentData().toInt());
            qCDebug(lcPanelForge) << " content:" << key;
            m_linkValue = m_mapPageRange.value(key);
        }
        break;
    case 4: {
        const int tool = m_pToolGroup->checkedId();
        if (tool < 0) {
            close();
            return;
        }
        m_linkValue = m_listIds.at(FirstTool + tool);
        qCDebug(lcPanelForge) << "slotLinkClicked()" << m_linkValue;
        break;
    }
    default:
        return;
    }
    m_strLinkType = m_listIds.at(LinkFile + page);
    if (page < 4)
        qCDebug(lcPanelForge) << "SettingLink. emit signalLinkInfo()" << m_strLinkType << m_linkValue;
    emit signalLinkInfo(m_strLinkType, m_linkValue);
    hide();
}

bool SettingLink::eventFilter(QObject *obj, QEvent *event)
{
    if (obj == this && event->type() == QEvent::WindowDeactivate) {
        hide();
        return true;
    }
    return false;
}

void SettingLink::mousePressEvent(QMouseEvent *event)
{
    m_pressPos = event->pos();
    m_bPressed = true;
    QWidget::mousePressEvent(event);
}

void SettingLink::mouseReleaseEvent(QMouseEvent *event)
{
    m_bPressed = false;
    QWidget::mouseReleaseEvent(event);
}

void SettingLink::mouseMoveEvent(QMouseEvent *event)
{
    if (m_bPressed)
        move(event->globalPos() - m_pressPos);
    QWidget::mouseMoveEvent(event);
}
