// SPDX-License-Identifier: LGPL-2.1-or-later
#include "pen_shape/zbpenboxpanel.h"

#include "common/checkedpicture.h"
#include "common/flowlayout.h"
#include "common/framesetting.h"
#include "panelforgelog.h"
#include "pen_shape/brushrecord.h"
#include "pen_shape/paintwidget.h"
#include "pen_shape/penboxcontrols.h"
#include "pen_shape/penboxframetable.h"
#include "pen_shape/penboxgallery.h"
#include "pen_shape/penboxstyles.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>

using namespace PenBoxControls;

// A gallery being changed: what it is, its frame and layout, and the
// layout's rectangle, in which the buttons are laid out again afterwards.
struct ZBPenBoxPanel::Gallery
{
    // Null when the kind named by the caller is unknown; openGallery then returns false and the
    // other members must not be used.
    const PenBoxGallery *kind = nullptr;
    QFrame *frame = nullptr;
    FlowLayout *layout = nullptr;
    // Recorded by openGallery before a button is taken out or added, so that closeGallery can lay
    // the changed set out in the same area.
    QRect geometry;
};

ZBPenBoxPanel::ZBPenBoxPanel(QWidget *parent)
    : QWidget(parent)
    , m_setIconSize(-1, -1)
    , m_btnSize(-1, -1)
{
}

ZBPenBoxPanel::~ZBPenBoxPanel() = default;

// Collects the settings the builders need into one value. It is rebuilt on each call, so the sizes
// follow the present lengths of the texture and stamp lists, and a copy kept across
// updatePenboxParams would go stale. The circle size is simply the member's present value, which
// initSetUpPanel sets only after its first call here.
PenBoxFrameTable::PanelLook ZBPenBoxPanel::panelLook() const
{
    PenBoxFrameTable::PanelLook look;
    look.sizes = PenBoxFrameTable::metrics(m_setFontSize, m_setIconSize, m_listTexture.size(), m_listStamp.size());
    look.imageDir = m_setDirPath;
    look.accent = m_setCircleColor;
    look.background = m_setBackgroundColor;
    look.language = m_setFrameLanguage;
    look.languages = m_listLanguage;
    look.circleSize = m_nCircleSize;
    return look;
}

// Reads the settings, then builds the title, the frames listed by PenBoxFrameTable::rows, their
// styles and the layouts, in that order. Nothing is torn down first, and Qt accepts only one
// top-level layout per widget, so this is meant to run once per panel. A key absent from the map
// gives the empty value of its type, such as 0 for the font size.
void ZBPenBoxPanel::initSetUpPanel(QVariantMap spec)
{
    m_setFontSize = spec.value(QStringLiteral("m_setFontSize")).toInt();
    m_setIconSize = spec.value(QStringLiteral("m_setIconSize")).toSize();
    m_setDirPath = spec.value(QStringLiteral("m_setDirPath")).toString();
    m_setCircleColor = spec.value(QStringLiteral("m_setCircleColor")).toString();
    m_setBackgroundColor = spec.value(QStringLiteral("m_setBackgroundColor")).toString();
    m_setSelectColor = spec.value(QStringLiteral("m_setSelectColor")).toString();
    m_setHoverColor = spec.value(QStringLiteral("m_setHoverColor")).toString();
    m_setFrameLanguage = spec.value(QStringLiteral("m_setFrameLanguage")).toString();
    m_listLanguage = spec.value(QStringLiteral("LanguageList")).toStringList();
    m_listTexture = spec.value(QStringLiteral("TextureList")).toList();
    m_listStamp = spec.value(QStringLiteral("StampList")).toList();
    const bool shadow = spec.value(QStringLiteral("m_ShadowEffect")).toBool();

    qCDebug(lcPanelForge) << "***********ZBPenBoxPanel::initSetUpPanel**************";

    // The lists and the icon and font sizes must be read by now, as the metrics are worked out
    // from them. Only the sizes are taken from this look, because the circle size is itself
    // derived from them just below.
    const PenBoxFrameTable::Metrics sizes = panelLook().sizes;
    m_btnSize = sizes.buttonSize();
    m_nCircleSize = PenBoxFrameTable::circleSize(sizes.iw);
    const int titleHeight = PenBoxFrameTable::titleHeight(m_setFontSize, shadow);
    // Takes effect at once, so width() and height() below already give the final panel size, from
    // which the title and the background frame are cut.
    setFixedSize(PenBoxFrameTable::panelSize(sizes, titleHeight));

    m_TitleFrame = createControlFrame(TitleFrame, QSize(width(), titleHeight));
    createTitleFrame(m_TitleFrame, QVariantMap());

    // Lies under every frame made after it and gives the panel its colour.
    auto *backFrame = createControlFrame(QStringLiteral("backFrame"), QSize(width(), height() - titleHeight));
    // No layout holds this frame, so this position and its fixed size are what keep it covering
    // the area below the title.
    backFrame->move(0, titleHeight);

    // The frame spec keeps the keys of earlier frames.
    QVariantMap frameSpec;
    // The order of the rows matters, because a later row can rely on a key or style that an
    // earlier one put into the shared spec.
    const QList<PenBoxFrameTable::Row> rows = PenBoxFrameTable::rows(sizes);
    for (const PenBoxFrameTable::Row &row : rows) {
        for (auto it = row.spec.cbegin(); it != row.spec.cend(); ++it)
            frameSpec.insert(it.key(), it.value());
        // A row marked Unchanged inserts no style and so uses the button style left by the rows
        // before it. A combo box style goes under its own key and leaves that button style in
        // place.
        if (row.style == PenBoxFrameTable::Style::ComboBox)
            frameSpec.insert(PenBoxFrameTable::ComboStyleKey, PenBoxStyles::comboBox(m_setFontSize, m_setCircleColor));
        else if (row.style != PenBoxFrameTable::Style::Unchanged)
            frameSpec.insert(PenBoxFrameTable::ButtonStyleKey, buttonStyle(row.style));
        // Made at the first gallery row and kept in a member, because buttons that appendTexture
        // and removeTextureButton create long after this loop need the same style.
        if (row.builder == PenBoxFrameTable::Builder::Gallery && m_strTextureStyle.isEmpty())
            m_strTextureStyle = PenBoxStyles::gallery(m_setCircleColor, m_setBackgroundColor, m_setSelectColor);

        QFrame *frame = createControlFrame(row.id, row.size);
        // Rows whose id has no field still get their frame; it is then reachable only through
        // findFrameById.
        if (QFrame **field = frameField(row.id))
            *field = frame;
        switch (row.builder) {
        case PenBoxFrameTable::Builder::Buttons:
            createButtonFrame(frame, frameSpec);
            break;
        case PenBoxFrameTable::Builder::Slider:
            createSliderFrame(frame, frameSpec);
            break;
        case PenBoxFrameTable::Builder::ComboBoxes:
            createComboBoxFrame(frame, frameSpec);
            break;
        case PenBoxFrameTable::Builder::Gallery: {
            // The conditional picks which member is assigned: TextureFrame fills the texture
            // layout, while a gallery row with another id fills the stamp layout. openGallery
            // needs these members later to change the gallery.
            auto *layout = new FlowLayout(frame, row.layoutMargin, row.layoutSpacing, row.layoutSpacing);
            (row.id == TextureFrame ? m_pTextureLayout : m_pStampLayout) = layout;
            createTextureFrame(frame, layout, frameSpec);
            break;
        }
        }
    }

    setStyleSheet(PenBoxStyles::panel(m_setBackgroundColor));
    const QString frameStyle = PenBoxStyles::frame(m_setBackgroundColor, m_setSelectColor);
    // These pointers are used without a null check, so the table must hold a row for each of these
    // frames. Removing one there means removing it here too.
    for (QFrame *frame : {m_BtnFrame, m_ColorFrame, m_SmoothFrame, m_PalFrame, m_TextureFrame, m_StampFrame,
                          m_GestureFrame, m_HandFrame_Button, m_HandFrame_Combox})
        frame->setStyleSheet(frameStyle);

    // One column holds the option frames of every pen. A box layout gives hidden widgets no room,
    // so showing and hiding frames is enough to switch the options from one pen to another.
    auto *column = new QVBoxLayout;
    column->setContentsMargins(0, 9, 0, 10);
    column->setSpacing(5);
    for (QFrame *frame : {m_ColorFrame, m_TextureFrame, m_StampFrame, m_GestureFrame, m_PenWidthFrame,
                          m_FluorescentFrame, m_TextureWidthFrame})
        column->addWidget(frame);
    // The stretch takes the spare height, which keeps the frames added before it at the top and
    // those added after it at the bottom.
    column->addStretch();
    for (QFrame *frame : {m_HandFrame_Button, m_HandFrame_Combox, m_SmoothFrame, m_LaserFrame, m_PalFrame})
        column->addWidget(frame);

    // The smooth pen's frames are the ones left showing.
    const QStringList shown = PenBoxFrameTable::framesShownFor(BrushRecord::penIds().value(0));
    for (QFrame *frame : penFrames())
        frame->setVisible(shown.contains(controlId(frame)));

    auto *separator = new QFrame(this);
    separator->setFixedHeight(1);
    separator->setStyleSheet(PenBoxStyles::separator(m_setSelectColor));

    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(m_BtnFrame);
    row->addLayout(column);

    // Installing the layout on the panel also hands it the nested row and column. The frames were
    // created as children of the panel, so their parent does not change here.
    auto *panelLayout = new QVBoxLayout(this);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    panelLayout->setSpacing(0);
    panelLayout->addWidget(m_TitleFrame);
    panelLayout->addWidget(separator);
    panelLayout->addLayout(row);
}

// Gives the style sheet for a row's buttons. initSetUpPanel handles ComboBox by itself and skips
// Unchanged, so the empty string for these two is not used there. The switch has no default, which
// lets a compiler warn when a new style is not handled.
QString ZBPenBoxPanel::buttonStyle(PenBoxFrameTable::Style style) const
{
    switch (style) {
    case PenBoxFrameTable::Style::PenKind:
        return PenBoxStyles::penKind(m_setFontSize, m_setBackgroundColor, m_setSelectColor, m_setHoverColor);
    case PenBoxFrameTable::Style::LineStyle:
        return PenBoxStyles::lineStyle(m_setBackgroundColor, m_setSelectColor);
    case PenBoxFrameTable::Style::Gesture:
        return PenBoxStyles::gesture(m_setFontSize, m_setBackgroundColor, m_setSelectColor);
    case PenBoxFrameTable::Style::ComboBox:
    case PenBoxFrameTable::Style::Unchanged:
        break;
    }
    return QString();
}

// Returns the address of the member rather than its value, so that the caller can store a new
// frame in it. The result is null for an id without a member. A new frame that needs its own
// pointer must be entered here, or its member stays unset.
QFrame **ZBPenBoxPanel::frameField(const QString &id)
{
    const QList<QPair<QString, QFrame **>> fields{
        {BtnFrame, &m_BtnFrame},
        {ColorFrame, &m_ColorFrame},
        {SmoothFrame, &m_SmoothFrame},
        {FluorescentFrame, &m_FluorescentFrame},
        {LaserFrame, &m_LaserFrame},
        {PalFrame, &m_PalFrame},
        {HandButtonFrame, &m_HandFrame_Button},
        {HandComboFrame, &m_HandFrame_Combox},
        {GestureFrame, &m_GestureFrame},
        {TextureFrame, &m_TextureFrame},
        {TextureWidthFrame, &m_TextureWidthFrame},
        {StampFrame, &m_StampFrame},
        {PenWidthFrame, &m_PenWidthFrame}};
    for (const auto &field : fields) {
        if (field.first == id)
            return field.second;
    }
    return nullptr;
}

// The "ID" property is how findFrameById and framesShownFor recognise the frame later, so it must
// be unique among the panel's frames. The panel owns the frame as its parent.
QFrame *ZBPenBoxPanel::createControlFrame(const QString &id, const QSize &size)
{
    auto *frame = new QFrame(this);
    frame->setProperty("ID", id);
    frame->setFixedSize(size);
    return frame;
}

void ZBPenBoxPanel::createTitleFrame(QFrame *frame, QVariantMap spec)
{
    Q_UNUSED(spec)
    m_pTitleLabel = new QLabel(this);
    m_pTitleLabel->setAlignment(Qt::AlignVCenter);
    // Only the starting text, for the same pen whose frames initSetUpPanel leaves showing.
    // buttonChosen replaces it when a tool is selected.
    m_pTitleLabel->setText(QObject::tr("ID_ITEM_STROKE_SMOOTH"));
    m_pTitleLabel->setProperty("ID", frame->property("ID"));
    m_pTitleLabel->setStyleSheet(PenBoxStyles::title(m_setFontSize + 2));

    // Adding the label to this layout moves it from the panel into the title frame. A QLabel is a
    // QFrame too and carries the same ID here, but a search reaches the parent frame before the
    // label inside it.
    auto *layout = new QHBoxLayout(frame);
    layout->setContentsMargins(10, 0, 20, 0);
    layout->setSpacing(10);
    layout->addWidget(m_pTitleLabel);
}

// One slot serves the buttons of every such frame; it tells them apart by their "FrameName" and
// "ID" properties, so a button needs both.
void ZBPenBoxPanel::createButtonFrame(QFrame *frame, QVariantMap spec)
{
    const QList<QToolButton *> buttons = PenBoxFrameTable::buildButtons(frame, spec, panelLook());
    for (QToolButton *button : buttons)
        connect(button, &QToolButton::clicked, this, &ZBPenBoxPanel::slotClickedButton);
}

// The signals are connected after the boxes have been built, so filling them with items sends no
// record. With the panel as the lambda's context object, sender() in slotComboxSelect still gives
// the combo box.
void ZBPenBoxPanel::createComboBoxFrame(QFrame *frame, QVariantMap spec)
{
    const QList<QComboBox *> combos = PenBoxFrameTable::buildComboBoxes(frame, spec, panelLook());
    for (QComboBox *combo : combos) {
        createDropButton(combo);
        // The text of the newly chosen item, as the pen's value.
        connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                [this, combo](int index) { slotComboxSelect(combo->itemText(index)); });
    }
}

void ZBPenBoxPanel::createDropButton(QComboBox *combo)
{
    auto *drop = new QPushButton(combo);
    drop->setIcon(PanelForge::CheckedPicture::icon(panelLook().imagePath(ImageFolder, QStringLiteral("ID_CUSTOM_UP"))));
    drop->setIconSize(QSize(15, 15));
    drop->setFixedSize(15, 15);
    drop->setStyleSheet(PenBoxStyles::dropButton());
    // Copied from the combo box so that slotDownButton can find the frame and, inside it, the box
    // whose popup to open.
    drop->setProperty("FrameName", combo->property("FrameName"));
    drop->setProperty("ID", combo->property("ID"));
    // Over the combo box's drop-down area, its right 30 pixels.
    drop->move(combo->width() - 25, m_setFontSize / 2);
    drop->setFlat(false);
    connect(drop, &QPushButton::clicked, this, &ZBPenBoxPanel::slotDownButton);
}

// Connected only after the slider has its starting value, so building sends no record. A move runs
// the panel's slot first, which stores the value and updates the number, and then the preview's,
// as Qt calls slots in the order of connection.
void ZBPenBoxPanel::createSliderFrame(QFrame *frame, QVariantMap spec)
{
    const PenBoxFrameTable::SliderRow row = PenBoxFrameTable::buildSlider(this, frame, spec, panelLook());
    connect(row.slider, &QSlider::valueChanged, this, &ZBPenBoxPanel::slotSliderChangeValue);
    connect(row.slider, &QSlider::valueChanged, row.preview, &paintWidget::onValueChanged);
}

// Fills a gallery from the host's list that belongs to the frame; a frame with another id gets no
// buttons. The spec is a copy, reused for each entry: "value" and "type" are overwritten each
// time, while the style and size keys stay.
void ZBPenBoxPanel::createTextureFrame(QFrame *frame, FlowLayout *layout, QVariantMap spec)
{
    const QString id = frame->property("ID").toString();
    QVariantList entries;
    if (id == TextureFrame)
        entries = m_listTexture;
    else if (id == StampFrame)
        entries = m_listStamp;

    layout->setGeometry(frame->rect());
    for (const QVariant &entry : qAsConst(entries)) {
        const QVariantMap map = entry.toMap();
        spec.insert(QStringLiteral("value"), map.value(QStringLiteral("value")).toString());
        spec.insert(QStringLiteral("type"), map.value(QStringLiteral("type")).toString());
        createTextureButton(frame, layout, spec);
    }
}

// Used both for the first filling and for later changes, so every gallery button is connected in
// the same way. A picture without a delete button gives null for it. Both buttons report to
// slotClickedButton, where the ID separates a choice from a deletion.
void ZBPenBoxPanel::createTextureButton(QFrame *frame, QLayout *layout, QVariantMap entry)
{
    const PenBoxGallery::Button made = PenBoxGallery::buildButton(frame, layout, entry, panelLook(), m_strTextureStyle);
    if (made.deleteButton)
        connect(made.deleteButton, &QToolButton::clicked, this, &ZBPenBoxPanel::slotClickedButton);
    connect(made.button, &QToolButton::clicked, this, &ZBPenBoxPanel::slotClickedButton);
}

// Returns the first match in a search through all descendants, or null. The search also visits
// labels, since QLabel derives from QFrame. The member is overwritten by each call, so callers
// keep the returned pointer in a local variable when they go on to call methods that search again.
QFrame *ZBPenBoxPanel::findFrameById(QString id)
{
    m_pFindFrame = nullptr;
    const QList<QFrame *> frames = findChildren<QFrame *>();
    for (QFrame *frame : frames) {
        if (hasId(frame, id)) {
            m_pFindFrame = frame;
            break;
        }
    }
    return m_pFindFrame;
}

// Shows the delete button on the chosen picture and hides it on the others. Only buttons whose
// "DeleteBtn" property is "down" are considered, and only their direct children are switched, so
// the picture buttons themselves stay visible.
void ZBPenBoxPanel::showSelectedDeleteButton(QString frameId, QString id)
{
    QFrame *frame = findFrameById(frameId);
    if (!frame)
        return;
    const QList<QToolButton *> buttons = frame->findChildren<QToolButton *>();
    for (QToolButton *button : buttons) {
        if (button->property("DeleteBtn").toString() != QLatin1String("down"))
            continue;
        const bool selected = hasId(button, id);
        const QList<QToolButton *> deleteButtons = button->findChildren<QToolButton *>(QString(), Qt::FindDirectChildrenOnly);
        for (QToolButton *deleteButton : deleteButtons)
            deleteButton->setVisible(selected);
    }
}

// Detaches a button that will be deleted only later. Until then it is still a child of the frame
// and turns up in findChildren, so its ID and frame name are overwritten to stop it from matching
// its old id, and it is hidden at once.
void ZBPenBoxPanel::removeButtonFromLayout(QWidget *button, QLayout *layout)
{
    layout->removeWidget(button);
    button->setProperty("ID", 0);
    button->setProperty("FrameName", 0);
    button->hide();
}

// The frames that change with the pen. m_BtnFrame is left out because the tool buttons stay
// visible for every pen. Frames not built yet are dropped, so callers need no null check.
QList<QFrame *> ZBPenBoxPanel::penFrames() const
{
    QList<QFrame *> frames{m_ColorFrame,       m_SmoothFrame,  m_FluorescentFrame,  m_LaserFrame,
                           m_PalFrame,         m_HandFrame_Button, m_HandFrame_Combox, m_GestureFrame,
                           m_TextureFrame,     m_TextureWidthFrame, m_StampFrame,    m_PenWidthFrame};
    frames.removeAll(nullptr);
    return frames;
}

// More than a getter: it first writes the values in m_mapValue into the current pen's entry,
// replacing that entry, and then returns the whole record. m_mapValue must therefore hold the
// values of the pen named by "CurBrush" whenever this runs.
QJsonObject ZBPenBoxPanel::getCurBrushJson()
{
    // Read through the writable index: a record without a current pen so
    // gets "CurBrush" null, and its values go to the pen with the empty name.
    const QString cur = m_jsonBrush[CurBrush].toString();
    m_jsonBrush.insert(cur, BrushRecord::settingsFrom(cur, m_mapValue));
    return m_jsonBrush;
}

// Loads a pen's stored settings into m_mapValue and the controls, then shows the frames that
// belong to it. "CurBrush" must already name this pen, as buttonChosen ensures, because the
// controls send records on the way and each goes through getCurBrushJson. An unknown id leaves the
// option frames hidden and sends nothing.
void ZBPenBoxPanel::setBrushFromJson(QString penId)
{
    // Without this, members of the previous pen would still be in the map when the new pen's entry
    // is written.
    m_mapValue.clear();
    const QList<QFrame *> frames = penFrames();
    for (QFrame *frame : frames)
        frame->hide();

    // A copy, taken before the controls are set. Setting the colour rewrites this pen's entry in
    // m_jsonBrush, while the combo boxes and handwriting buttons further down still read the
    // values as they were stored.
    const QJsonObject penObject = m_jsonBrush.value(penId).toObject();
    if (!BrushRecord::isPenId(penId))
        return;
    // Every member is read before any control is set, so that each record
    // sent while the controls take their values is already complete.
    for (const QString &member : BrushRecord::members(penId))
        m_mapValue.insert(member, BrushRecord::readMember(penObject, member));
    const QString color = m_mapValue.value(QStringLiteral("Color")).toString();
    const int width = m_mapValue.value(QStringLiteral("Width")).toInt();
    // Colour and width take different routes: a matching colour button always sends a record,
    // while the slider sends one only if its value changes. Switching pens can therefore send
    // several records, or none if the colour matches no button.
    auto setColorAndWidth = [this, &color, width]() {
        setBtnChecked(ColorFrame, color);
        setSliderChangeValue(PenWidthFrame, width);
    };

    if (penId == QLatin1String("ID_ITEM_STROKE_SMOOTH")) {
        setColorAndWidth();
        // The record stores a dash number but the buttons are known by ids, so it is translated
        // here; buttonChosen translates the id back before storing it.
        setBtnChecked(SmoothFrame, BrushRecord::lineStyleOf(m_mapValue.value(QStringLiteral("DashStyle")).toInt()));
    } else if (penId == QLatin1String("ID_ITEM_GEOMETRY_FREEHAND") || penId == QLatin1String("ID_ITEM_STROKE_BRUSH")) {
        setColorAndWidth();
    } else if (penId == FluorescentPen) {
        setColorAndWidth();
        const double opacity = m_mapValue.value(QStringLiteral("Opacity")).toDouble();
        // The slider works in whole positions, so the opacity is converted to one here and
        // converted back by slotSliderChangeValue when the slider moves.
        setSliderChangeValue(FluorescentFrame, BrushRecord::opacityPosition(opacity));
    } else if (penId == QLatin1String("ID_ITEM_STROKE_LASER")) {
        setColorAndWidth();
        setComboxValue(LaserFrame, penObject);
    } else if (penId == QLatin1String("ID_ITEM_STROKE_GESTURE")) {
        // No control is set for this pen, so no control would report the switch. The record is
        // sent directly instead.
        m_jsonBrush.insert(CurBrush, penId);
        emit signalSetCurrentBrush(getCurBrushJson());
    } else if (penId == HandwritingPen) {
        setBtnChecked(ColorFrame, color);
        // Sets the check marks without sending anything; the colour before it and any combo box
        // that changes after it do send records.
        setHandBtnChecked(HandButtonFrame, penObject);
        setComboxValue(HandComboFrame, penObject);
    } else if (penId == QLatin1String("ID_ITEM_STROKE_TEXTURE")) {
        setBtnChecked(TextureFrame, m_mapValue.value(QStringLiteral("DrawTexture")).toString());
        setSliderChangeValue(TextureWidthFrame, width);
    } else if (penId == QLatin1String("ID_ITEM_STROKE_PAI")) {
        setColorAndWidth();
        setBtnChecked(PalFrame, m_mapValue.value(QStringLiteral("Cap")).toString());
    } else if (penId == StampPen) {
        setBtnChecked(StampFrame, m_mapValue.value(QStringLiteral("Stamp")).toString());
        setSliderChangeValue(PenWidthFrame, width);
    }
    // Done last, so the frames stay hidden while their controls take the new values.
    const QStringList shown = PenBoxFrameTable::framesShownFor(penId);
    for (QFrame *frame : frames) {
        if (shown.contains(controlId(frame)))
            frame->show();
    }
    // A stamp has no colour of its own: its width shows in the accent colour.
    if (penId == StampPen)
        setPreviewParameter(m_PenWidthFrame, QStringLiteral("m_setColor"), m_setCircleColor);
}

// Selects the stored text in each combo box of the frame. A box whose index changes reports it
// through slotComboxSelect, so this can send one record per box. Boxes without an ID have no
// member to read and are skipped.
void ZBPenBoxPanel::setComboxValue(QString frameId, QJsonObject penObject)
{
    QFrame *frame = findFrameById(frameId);
    if (!frame)
        return;
    const QList<QComboBox *> combos = frame->findChildren<QComboBox *>();
    for (QComboBox *combo : combos) {
        const QString key = controlId(combo);
        if (key.isEmpty())
            continue;
        // A text that is none of the items leaves the choice as it is.
        combo->setCurrentText(BrushRecord::comboText(penObject, key));
    }
}

// Shows the stored alignment and text styles. setChecked does not emit clicked, the only signal
// connected here, so nothing is stored or sent. A missing "Align" checks no alignment button, and
// a missing style member counts as off.
void ZBPenBoxPanel::setHandBtnChecked(QString frameId, QJsonObject penObject)
{
    if (frameId != HandButtonFrame)
        return;
    QFrame *frame = findFrameById(frameId);
    if (!frame)
        return;
    const QString align = penObject.value(QStringLiteral("Align")).toString();
    const QList<QToolButton *> buttons = frame->findChildren<QToolButton *>();
    for (QToolButton *button : buttons) {
        const QString id = controlId(button);
        if (isAlignmentButton(id))
            button->setChecked(align == id);
        for (const auto &style : textStyleButtons()) {
            if (style.first == id)
                button->setChecked(penObject.value(style.second).toBool());
        }
    }
}

// The common way for a control to change a setting: the value goes into m_mapValue and the
// complete record is sent, not just the change. Receivers may run at once, inside the emit, so the
// caller's own state should be consistent by then.
void ZBPenBoxPanel::setBrushValue(QString key, QVariant value)
{
    m_mapValue.insert(key, value);
    emit signalSetCurrentBrush(getCurBrushJson());
}

// Checks one button of a frame and passes the choice on to buttonChosen; clicks and loaded records
// both end up here. If no button carries the id, every button is unchecked and nothing is stored
// or sent. For the tool buttons the call nests: buttonChosen loads the pen, which calls this again
// for the pen's own frames. This does not loop, as setChecked emits no clicked signal.
void ZBPenBoxPanel::setBtnChecked(QString frameName, QString id)
{
    QFrame *frame = findFrameById(frameName);
    if (!frame)
        return;
    const QList<QToolButton *> buttons = frame->findChildren<QToolButton *>();
    if (frameName == HandButtonFrame) {
        setHandButtonChecked(buttons, id);
        return;
    }
    // Every other button frame is a group of radio buttons.
    for (QToolButton *button : buttons) {
        // The handwriting tool can be used only while the host reports a linked device, so its
        // state is refreshed with each pass over the tools as well as in updatePenboxParams.
        if (hasId(button, HandwritingPen))
            button->setEnabled(m_bDeviceLink);
        if (hasId(button, id)) {
            button->setChecked(true);
            buttonChosen(frameName, id);
        } else {
            button->setChecked(false);
            frame->update();
        }
    }
}

// Text styles can be combined, while alignments exclude each other. For a style, the buttons are
// read as they stand and each state is stored, which sends a record for each. For an alignment,
// the others are unchecked and only the chosen id is stored under "Align".
void ZBPenBoxPanel::setHandButtonChecked(const QList<QToolButton *> &buttons, const QString &id)
{
    // A style button has toggled itself already: all three store their state.
    if (isTextStyleButton(id)) {
        for (const auto &style : textStyleButtons()) {
            for (QToolButton *button : buttons) {
                if (hasId(button, style.first))
                    setBrushValue(style.second, button->isChecked());
            }
        }
        return;
    }
    for (QToolButton *button : buttons) {
        const QString buttonId = controlId(button);
        if (!isAlignmentButton(buttonId))
            continue;
        button->setChecked(buttonId == id);
        if (buttonId == id)
            setBrushValue(QStringLiteral("Align"), id);
    }
}

// Turns a chosen button into a record value, with the frame deciding which member it belongs to.
// Choosing a tool is different: it switches the current pen and loads that pen's values instead of
// storing one.
void ZBPenBoxPanel::buttonChosen(const QString &frameName, const QString &id)
{
    if (frameName == BtnFrame) {
        // Must come before setBrushFromJson, whose controls send records at once. With the old pen
        // still current, the new pen's values would be written into the old pen's entry.
        m_jsonBrush.insert(CurBrush, id);
        if (m_pTitleLabel)
            m_pTitleLabel->setText(PanelForge::identifierText(id));
        setBrushFromJson(id);
    } else if (frameName == TextureFrame) {
        showSelectedDeleteButton(TextureFrame, id);
        // For a texture the id is the picture's path, so the width preview can draw with the
        // chosen picture directly.
        setPreviewParameter(m_TextureWidthFrame, QStringLiteral("m_setDirPath"), id);
        setBrushValue(QStringLiteral("DrawTexture"), id);
    } else if (frameName == StampFrame) {
        showSelectedDeleteButton(StampFrame, id);
        setBrushValue(QStringLiteral("Stamp"), id);
    } else if (frameName == ColorFrame) {
        setBrushValue(QStringLiteral("Color"), id);
        const QString cur = m_jsonBrush.value(CurBrush).toString();
        // The stamp pen's width preview keeps the accent colour that setBrushFromJson gives it, so
        // a colour choice must not overwrite it.
        if (cur != StampPen)
            setPreviewParameter(m_PenWidthFrame, QStringLiteral("m_setColor"), id);
        if (cur == FluorescentPen)
            setPreviewParameter(m_FluorescentFrame, QStringLiteral("m_setColor"), id);
    } else if (frameName == SmoothFrame) {
        setBrushValue(QStringLiteral("DashStyle"), BrushRecord::dashStyleOf(id));
    } else if (frameName == PalFrame) {
        setBrushValue(QStringLiteral("Cap"), id);
    }
}

// Changes one parameter in each preview of the frame. The current parameters are read first and
// passed back whole, so that the others keep their values, and update() then asks for a repaint. A
// null frame is ignored.
void ZBPenBoxPanel::setPreviewParameter(QFrame *frame, const QString &key, const QVariant &value)
{
    if (!frame)
        return;
    const QList<paintWidget *> previews = frame->findChildren<paintWidget *>();
    for (paintWidget *preview : previews) {
        QVariantMap params = preview->getParams();
        params.insert(key, value);
        preview->init(params);
        preview->update();
    }
}

// QSlider limits the value to its range, and the limited value is what gets reported. With a
// maximum of 20, for instance, a stored width of 50 moves the slider to 20, and
// slotSliderChangeValue then stores 20. If the slider already stands at the value, no signal
// follows and no record is sent.
void ZBPenBoxPanel::setSliderChangeValue(QString frameName, int nValue)
{
    qCDebug(lcPanelForge) << "nValue" << nValue;
    QFrame *frame = findFrameById(frameName);
    if (!frame)
        return;
    // Only a slider that moves reports its value.
    const QList<QSlider *> sliders = frame->findChildren<QSlider *>();
    for (QSlider *slider : sliders)
        slider->setValue(nValue);
}

// Takes over a whole record and shows it by selecting its current tool, just as a click would. The
// host therefore gets records back through signalSetCurrentBrush while this runs. Before
// initSetUpPanel there is no tool frame, and the record is only stored.
void ZBPenBoxPanel::setPanelJson(QJsonObject record)
{
    m_jsonBrush = record;
    setBtnChecked(BtnFrame, record.value(CurBrush).toString());
}

// Replaces the host's state as a whole: a missing "DeviceLink" counts as not linked, and a missing
// list as empty. The gallery buttons are not rebuilt here; they change through appendTexture and
// removeTextureButton. slotClickedButton relies on the new lists to see whether a deletion took
// place.
void ZBPenBoxPanel::updatePenboxParams(QVariantMap params)
{
    m_bDeviceLink = params.value(QStringLiteral("DeviceLink")).toBool();
    if (m_BtnFrame) {
        const QList<QToolButton *> buttons = m_BtnFrame->findChildren<QToolButton *>();
        for (QToolButton *button : buttons) {
            if (hasId(button, HandwritingPen))
                button->setEnabled(m_bDeviceLink);
        }
    }
    m_listTexture = params.value(QStringLiteral("TextureList")).toList();
    m_listStamp = params.value(QStringLiteral("StampList")).toList();
}

// Stores a slider's new value and shows it in the number label of its frame. The slider is found
// through sender(), so a direct call does nothing. The opacity slider has its own member; the pen
// and texture width sliders share "Width", which is stored for whichever pen is current.
void ZBPenBoxPanel::slotSliderChangeValue(int nValue)
{
    auto *slider = qobject_cast<QSlider *>(sender());
    if (!slider)
        return;
    const QString frameName = slider->property("FrameName").toString();
    QFrame *frame = findFrameById(frameName);
    QString number;
    if (frameName == FluorescentFrame) {
        const float opacity = BrushRecord::opacityAt(nValue);
        setBrushValue(QStringLiteral("Opacity"), opacity);
        // Six significant digits hide the rounding of a float: 0.3f is about 0.300000012 but shows
        // as 0.3.
        number = QString::number(opacity, 'g', 6);
    } else {
        setBrushValue(QStringLiteral("Width"), nValue);
        number = QString::number(nValue);
    }
    if (!frame)
        return;
    const QList<QLabel *> labels = frame->findChildren<QLabel *>();
    for (QLabel *label : labels) {
        if (hasId(label, QStringLiteral("m_lableNumber")))
            label->setText(number);
    }
}

// The arrow button covers part of the combo box and takes its clicks, so it has to open the popup
// itself. It finds the box through the frame name and ID copied to it by createDropButton.
void ZBPenBoxPanel::slotDownButton()
{
    auto *button = qobject_cast<QPushButton *>(sender());
    if (!button)
        return;
    QFrame *frame = findFrameById(button->property("FrameName").toString());
    if (!frame)
        return;
    const QString id = controlId(button);
    const QList<QComboBox *> combos = frame->findChildren<QComboBox *>();
    for (QComboBox *combo : combos) {
        if (hasId(combo, id))
            combo->showPopup();
    }
}

// Receives the clicks of all tool, option, gallery and delete buttons. Outside the galleries a
// click is simply a choice; in a gallery the ID also tells whether to ask for a new picture,
// delete one or select one.
void ZBPenBoxPanel::slotClickedButton()
{
    auto *button = qobject_cast<QToolButton *>(sender());
    if (!button)
        return;
    const QString frameName = button->property("FrameName").toString();
    const QString strID = controlId(button);
    qCDebug(lcPanelForge) << "---------------------------strID" << strID;

    if (frameName != TextureFrame && frameName != StampFrame) {
        setBtnChecked(frameName, strID);
        return;
    }
    const QString kind = frameName == TextureFrame ? QStringLiteral("texture") : QStringLiteral("stamp");
    // A reference, not a copy: the host may call updatePenboxParams while signalRemoveTexture is
    // being handled, and the second listHolds must see the new list.
    const QVariantList &list = frameName == TextureFrame ? m_listTexture : m_listStamp;
    // The add button's ID is the path of its own picture. It is never selected; the host is asked
    // for a file and is expected to answer through appendTexture.
    if (strID == PenBoxGallery::addPath(m_setDirPath)) {
        emit signalAppendTexture(QStringLiteral("fileDialog"), kind);
    } else if (strID == QLatin1String("delete")) {
        // The view deletes the picture first and hands back its list; the
        // button goes only when the entry left that list, so the gallery
        // keeps matching what the host holds.
        const QString pix = button->property("parentName").toString();
        // Looked up before the signal, so that a picture that was never in the list is not
        // mistaken for one just deleted. The comparison also needs the host to update the list
        // during the emit; if it does so later, the button stays.
        const bool listed = PenBoxGallery::listHolds(list, pix);
        emit signalRemoveTexture(pix, kind);
        if (listed && !PenBoxGallery::listHolds(list, pix))
            removeTextureButton(pix, kind);
    } else {
        setBtnChecked(frameName, strID);
    }
}

// The combo box's ID is the name of the record member it sets, and comboValue turns the shown text
// into the value stored there. The box comes from sender(), so this works only when reached
// through a signal.
void ZBPenBoxPanel::slotComboxSelect(QString strText)
{
    auto *combo = qobject_cast<QComboBox *>(sender());
    if (!combo)
        return;
    const QString key = controlId(combo);
    setBrushValue(key, BrushRecord::comboValue(key, strText));
}

// Fills in the gallery for a kind name such as "texture" or "stamp". On false the structure may be
// only partly filled, so callers must return without using it. True means that the kind, layout
// and frame are all set.
bool ZBPenBoxPanel::openGallery(const QString &kind, Gallery *gallery)
{
    gallery->kind = PenBoxGallery::forKind(kind);
    if (!gallery->kind)
        return false;
    gallery->layout = gallery->kind->frameId() == TextureFrame ? m_pTextureLayout : m_pStampLayout;
    if (!gallery->layout)
        return false;
    gallery->geometry = gallery->layout->geometry();
    gallery->frame = findFrameById(gallery->kind->frameId());
    return gallery->frame != nullptr;
}

// Call this after the last change to the gallery: setting the geometry places the buttons
// immediately, without waiting for Qt's next layout pass.
void ZBPenBoxPanel::closeGallery(const Gallery &gallery)
{
    gallery.layout->setGeometry(gallery.geometry);
    gallery.frame->update();
}

// Removes each button whose ID is in the list; ids without a button are ignored. The loop runs
// over a list made beforehand, and deletion is deferred, so its pointers stay valid while buttons
// are taken out.
void ZBPenBoxPanel::takeOutButtons(const Gallery &gallery, const QStringList &ids)
{
    const QList<QToolButton *> buttons = gallery.frame->findChildren<QToolButton *>();
    for (QToolButton *button : buttons) {
        if (!ids.contains(controlId(button)))
            continue;
        removeButtonFromLayout(button, gallery.layout);
        // Later, because the delete button that asked for this may be a
        // child of the button and still be reporting its click.
        button->deleteLater();
    }
}

// Adds a picture and selects it, which stores it and sends the record. The add button is taken out
// first and made again afterwards, so that it remains the last one. The host's list is not changed
// here; it arrives through updatePenboxParams.
void ZBPenBoxPanel::appendTexture(QString strIconPathFile, QString strName)
{
    Gallery gallery;
    if (!openGallery(strName, &gallery))
        return;
    const QString add = PenBoxGallery::addPath(m_setDirPath);
    takeOutButtons(gallery, {add});
    createTextureButton(gallery.frame, gallery.layout, PenBoxGallery::userEntry(strIconPathFile));
    // Counts the new picture but not the add button, which has just been removed. A gallery of
    // five pictures and an add button thus gives 6 here: five, plus the new one.
    const int count = gallery.layout->count();
    qCDebug(lcPanelForge) << "----------------appendTexture:m_layout->m_Counts:" << count;
    // A full gallery offers no add button.
    if (gallery.kind->hasRoomForAdd(count))
        createTextureButton(gallery.frame, gallery.layout, PenBoxGallery::userEntry(add));
    closeGallery(gallery);
    setBtnChecked(gallery.kind->frameId(), strIconPathFile);
}

// Removes a picture's button and selects another picture in its place. slotClickedButton calls
// this only once the host has dropped the entry from its list.
void ZBPenBoxPanel::removeTextureButton(QString strPix, QString strName)
{
    Gallery gallery;
    if (!openGallery(strName, &gallery))
        return;
    const QString add = PenBoxGallery::addPath(m_setDirPath);
    // The add button is taken out as well and made anew, so it ends up last. There is no check for
    // room, as the removal has just freed a place, and a gallery that was full gets its add button
    // back this way.
    takeOutButtons(gallery, {strPix, add});
    createTextureButton(gallery.frame, gallery.layout, PenBoxGallery::userEntry(add));
    closeGallery(gallery);

    // The built-in fallback, or, when the host's list lacks it, the first
    // entry left, so that the pen never keeps a deleted picture.
    const QStringList entries = PenBoxGallery::entriesIn(gallery.layout, m_setDirPath);
    const QString choice = gallery.kind->choiceAfterRemoval(entries, m_setDirPath);
    if (!choice.isEmpty())
        setBtnChecked(gallery.kind->frameId(), choice);
    else if (m_jsonBrush.value(CurBrush).toString() == gallery.kind->penId())
        setBrushValue(gallery.kind->member(), QString());
}
