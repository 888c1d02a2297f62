// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef SETUPBASICPAGE_H
#define SETUPBASICPAGE_H

#include <QFrame>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <array>

class QCheckBox;
class QComboBox;
class QFontComboBox;
class QLabel;
class SetupColorPopup;
class SetupLinePopup;
class toolbarPushButton;

// A settings dialog's basic page: its controls placed as the dialog
// shows them, with the colour and line pop-ups. It writes nothing itself:
// the dialog connects the boxes, and every button click leaves through
// clickPushbutton.
class SetupBasicPage : public QFrame
{
    Q_OBJECT
public:
    enum class Variant {
        // The settings dialog: controls at fixed places, curtain controls.
        Placed,
        // The second settings dialog: controls in a grid, accent #da3b01,
        // no curtain controls; proportion, highlighter, teaching background
        // and auto-save are built but hidden.
        Grid,
    };

    // The texts of languageNames fill the language box; the proportion box
    // keeps each untranslated proportion as its item data.
    SetupBasicPage(QWidget *parent, const QVariantMap &buttonMap, const QStringList &languageNames,
                   Variant variant = Variant::Placed);

    // The accent colour of the marks.
    QString accent() const;
    // The corner radius of the colour rows, swatches and pop-ups.
    int cornerRadius() const { return m_variant == Variant::Grid ? 1 : 3; }

    // Section labels: language, page background, text, drawing, teaching background.
    QLabel *sectionLabel(int i) const { return m_sectionLabels.at(i); }
    QComboBox *languageBox() const { return m_pLanguageBox; }
    QComboBox *proportionBox() const { return m_pProportionBox; }
    QFontComboBox *fontBox() const { return m_pFontBox; }
    QComboBox *fontSizeBox() const { return m_pFontSizeBox; }
    QComboBox *minutesBox() const { return m_pMinutesBox; }
    toolbarPushButton *minutesArrow() const { return m_pMinutesArrow; }
    QLabel *minutesLabel() const { return m_pMinutesLabel; }
    toolbarPushButton *penRow() const { return m_pPenRow; }
    toolbarPushButton *paintRow() const { return m_pPaintRow; }
    // Null in the grid variant, as is the curtain box.
    toolbarPushButton *curtainRow() const { return m_pCurtainRow; }
    // The check mark on background swatch i (0 to 2).
    toolbarPushButton *checkMark(int i) const { return m_checkMarks.at(i); }
    SetupColorPopup *colorPopup() const { return m_pColorPopup; }
    SetupLinePopup *linePopup() const { return m_pLinePopup; }
    QCheckBox *deleteGestureBox() const { return m_pDeleteBox; }
    QCheckBox *autoSaveBox() const { return m_pAutoSaveBox; }
    QCheckBox *pageNumberBox() const { return m_pPageNumberBox; }
    QCheckBox *curtainBox() const { return m_pCurtainBox; }

    // Fills the language box again with the current translations of the names.
    void fillLanguageBox(const QStringList &languageNames);
    // Every text again; the language box keeps its entry and reports nothing.
    void retranslate(const QStringList &languageNames);
    // Opens the list of the box whose arrow has that identifier; false for
    // any other identifier.
    bool openListOf(const QString &arrowId) const;
    // The minutes box and its arrow.
    void setMinutesEnabled(bool on) const;
    // Check mark i shows the picture at path, at its own size.
    void showCheckMark(int i, const QString &path) const;

Q_SIGNALS:
    void clickPushbutton(QString strID, QVariantMap obj);

private:
    toolbarPushButton *addButton(QWidget *parent, const QString &icon, const QString &id, const QRect &place);
    // The drop-down arrow lying at the right end inside a box.
    toolbarPushButton *addArrow(QComboBox *box, const QString &id);
    QLabel *placeSection(int i, const char *id, const QRect &place);
    QCheckBox *addCheckBox(const char *id, const QRect &place);
    void buildCurtainControls();
    void layOutAsGrid();

    Variant m_variant;

    QVariantMap m_buttonMap;
    std::array<QLabel *, 5> m_sectionLabels {};
    std::array<toolbarPushButton *, 3> m_swatches {};
    std::array<toolbarPushButton *, 3> m_checkMarks {};
    QComboBox *m_pLanguageBox = nullptr;
    QComboBox *m_pProportionBox = nullptr;
    QFontComboBox *m_pFontBox = nullptr;
    QComboBox *m_pFontSizeBox = nullptr;
    QComboBox *m_pMinutesBox = nullptr;
    toolbarPushButton *m_pMinutesArrow = nullptr;
    QLabel *m_pMinutesLabel = nullptr;
    toolbarPushButton *m_pPenRow = nullptr;
    toolbarPushButton *m_pPaintRow = nullptr;
    toolbarPushButton *m_pLineRow = nullptr;
    toolbarPushButton *m_pCurtainRow = nullptr;
    SetupColorPopup *m_pColorPopup = nullptr;
    SetupLinePopup *m_pLinePopup = nullptr;
    QCheckBox *m_pCurtainBox = nullptr;
    QCheckBox *m_pDeleteBox = nullptr;
    QCheckBox *m_pAutoSaveBox = nullptr;
    QCheckBox *m_pPageNumberBox = nullptr;
};

#endif
