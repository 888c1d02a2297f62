// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef SETTINGBACKGROUNDWIDGET_H
#define SETTINGBACKGROUNDWIDGET_H

#include <QFont>
#include <QSize>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <QVector>
#include <QWidget>

#include <functional>

class IZBApplication;
class IZBPresentation;
class IZBSlide;
class QBoxLayout;
class QColorDialog;
class QLabel;
class QRadioButton;
class QToolButton;
class SettingBackgroundBtn;
class SettingDockWidget;

// The setting dock's slide background page: a colour palette and the
// colour dialog, a picture file or a ready-made picture, and the notebook
// backgrounds. Every choice goes to the host at once as a change request on
// the dock's presentation, for the dock's current slide or for all slides;
// the dock hands both out through the page's slide sources.
class SettingBackgroundWidget : public QWidget
{
    Q_OBJECT
public:
    // Runs the colour dialog like QDialog::exec and returns its result.
    using ColorDialogRunner = std::function<int(QColorDialog &dialog)>;
    // Asks for a picture file like QFileDialog::getOpenFileName; empty: none.
    using FileChooser = std::function<QString(QWidget *parent, const QString &startDir, const QString &filter)>;
    // Hand out the dock's presentation and current slide as they are at the
    // call; null when there is none.
    using PresentationSource = std::function<IZBPresentation *()>;
    using SlideSource = std::function<IZBSlide *()>;

    explicit SettingBackgroundWidget(SettingDockWidget *dock);
    // The dock given to the constructor.
    SettingDockWidget *dock() const { return m_pDock; }
    // Where every change goes, read at each change; the dock sets them
    // when it builds the page.
    void setSlideSources(PresentationSource presentation, SlideSource slide);

    // Must come before init, which reads the frame through it.
    void setIZBApplication(IZBApplication *app);
    void init(const QVariantMap &map);
    void retranslateUi();
    bool eventFilter(QObject *obj, QEvent *event) override;
    // Makes the picture file `path` the current slide's background picture.
    void grabScreenWidgetToSlider(QString path);
    // Shows a slide's colour on the swatch and checks exactly the palette
    // buttons of that colour; the page's own choices stay as they are.
    void showSlideColor(const QString &color);

    // Empty runners bring back the real dialogs.
    void setColorDialogRunner(ColorDialogRunner runner) { m_colorDialogRunner = std::move(runner); }
    void setFileChooser(FileChooser chooser) { m_fileChooser = std::move(chooser); }

    static QStringList backgroundColorPalette();
    static QStringList pictureIds();
    // Every notebook background, or only the first two in the Lumora edition.
    static QStringList notebookIds(bool lumora);

public Q_SLOTS:
    void sltChoosePicture(bool);
    void sltPicBtnClicked(bool checked);
    void sltSubBtnClicked(bool checked);
    void allAppLicationClicked();
    void sltPureColorBtnClicked();
    void SltcolorPalettleToolBtn(bool flag);

private:
    QString backgroundFilePath(QString id) const;
    IZBPresentation *presentation() const;
    IZBSlide *currentSlide() const;
    // The dock's current slide and presentation are both there.
    bool hasCurrentSlide() const;
    // One change request for the dock's current slide; false without one.
    bool updateCurrentSlide(const QString &key, const QVariantList &values);
    void setSwatchColor(const QString &color);
    // Unchecks every palette button but `checked`, which is checked.
    void checkPaletteButton(const SettingBackgroundBtn *checked);
    void switchMode(int kind);
    QString chooseFile();
    int runColorDialog(QColorDialog &dialog);

    void buildColorSection(QBoxLayout *page, int fontHeight);
    void buildPictureSection(QBoxLayout *page, int fontHeight, const QString &imageDir);
    void buildNotebookSection(QBoxLayout *page, const QSize &iconSize, const QString &imageDir);

    int m_nPictureIndex = 0;
    int m_nNotebookIndex = 0;
    SettingDockWidget *m_pDock;
    QLabel *m_pPureColorLabel = nullptr;
    QRadioButton *m_pPictureRadio = nullptr;
    QToolButton *m_pPictureScanBtn = nullptr;
    QVector<SettingBackgroundBtn *> m_pPictureBtns;
    QStringList m_listPictureIds;
    SettingBackgroundBtn *m_pModeBtn = nullptr;
    QRadioButton *m_pNotebookRadio = nullptr;
    QVector<SettingBackgroundBtn *> m_pNotebookBtns;
    QStringList m_listNotebookIds;
    QStringList m_listNotebookTexts;
    QToolButton *m_pAllApplyBtn = nullptr;
    SettingBackgroundBtn *m_pHiddenPictureBtn = nullptr;
    SettingBackgroundBtn *m_pHiddenNotebookBtn = nullptr;
    IZBApplication *m_pIApp = nullptr;
    int m_nWidth = 260;
    int m_nToolBtnStyle = 3;
    QSize m_btnSize;
    QString m_strBackgroundColor;
    QString m_strButtonColor;
    bool m_bIsLumora = false;
    QString m_strPicturePath;
    QString m_strBtnStyle;
    QString m_strBtnStyleDisabled;
    QToolButton *m_pColorPaletteBtn = nullptr;
    QToolButton *m_pCurrentColorBtn;
    QVector<SettingBackgroundBtn *> m_pColorBtns;
    QStringList m_listColors;
    QString m_strCurrentColor;
    QFont m_buttonFont;
    ColorDialogRunner m_colorDialogRunner;
    FileChooser m_fileChooser;
    PresentationSource m_presentationSource;
    SlideSource m_slideSource;
};

#endif
