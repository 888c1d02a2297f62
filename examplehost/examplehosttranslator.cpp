// SPDX-License-Identifier: LGPL-2.1-or-later
#include "examplehosttranslator.h"

namespace {

// Translates the example host's own texts from a fixed table with an English and a Chinese column.
// setLanguage() loads one column into m_texts, keyed by context and source text, and translate()
// only looks texts up there. The loading and the lookup must build their keys with the same key()
// function. Any language other than the two leaves m_texts empty, so nothing is translated.
struct HostText
{
    // The translation context, normally the class name that tr() passes. The same source text may
    // stand under several contexts with different translations.
    const char *context;
    // Must equal the text at the call site exactly, including "&", "%1" and punctuation; a text
    // edited there but not here is no longer found.
    const char *source;
    // May differ from the source: "Rect" in the context "QObject" reads "Rectangle".
    const char *english;
    // Decoded with fromUtf8, so the compiler must store these literals as UTF-8.
    const char *chinese;
};

// A context and source pair should occur once, since a later row would replace an earlier one on
// insertion. Keep the placeholders in both columns, as the caller fills them in after the lookup:
// "Page %1 of %2" with 2 and 5 becomes "Page 2 of 5".
const HostText kTexts[] = {
    {"QObject", "Rect", "Rectangle", "矩形"},
    {"QObject", "Text", "Text", "文本"},
    {"ExampleObjectProperties", "Order", "Order", "顺序"},
    {"ExampleObjectProperties", "Bring to front", "Bring to front", "置于顶层"},
    {"ExampleObjectProperties", "Send to back", "Send to back", "置于底层"},
    {"ExampleObjectProperties", "Drag clone", "Drag clone", "拖动克隆"},
    {"ExampleObjectProperties", "Drag clone on", "Drag clone on", "开启拖动克隆"},
    {"ExampleObjectProperties", "Drag clone off", "Drag clone off", "关闭拖动克隆"},
    {"ExampleObjectProperties", "Link", "Link", "链接"},
    {"ExampleObjectProperties", "Lock", "Lock", "锁定"},
    {"ExampleObjectProperties", "Delete", "Delete", "删除"},
    {"ExampleObjectProperties", "Shadow", "Shadow", "阴影"},
    {"ExampleObjectProperties", "Shadow on", "Shadow on", "开启阴影"},
    {"ExampleObjectProperties", "Shadow off", "Shadow off", "关闭阴影"},
    {"ExampleObjectProperties", "Line colour", "Line colour", "线条颜色"},
    {"ExampleObjectProperties", "Line width", "Line width", "线条粗细"},
    {"ExampleObjectProperties", "Fill colour", "Fill colour", "填充颜色"},
    {"ExampleObjectProperties", "Line style", "Line style", "线型"},
    {"ExampleObjectProperties", "Solid", "Solid", "实线"},
    {"ExampleObjectProperties", "Dashes", "Dashes", "虚线"},
    {"ExampleObjectProperties", "Dots", "Dots", "点线"},
    {"ExampleObjectProperties", "Rotate", "Rotate", "旋转"},
    {"ExampleObjectProperties", "Text colour", "Text colour", "文字颜色"},
    {"ExampleObjectProperties", "Bold", "Bold", "加粗"},
    {"ExampleObjectProperties", "Bold on", "Bold on", "加粗"},
    {"ExampleObjectProperties", "Bold off", "Bold off", "取消加粗"},
    {"ExampleObjectProperties", "Font size", "Font size", "字号"},
    {"ExampleObjectProperties", "Align", "Align", "对齐"},
    {"ExampleObjectProperties", "Left", "Left", "左对齐"},
    {"ExampleObjectProperties", "Centre", "Centre", "居中"},
    {"DemoHost", "The angles of a triangle add up to 180°.", "The angles of a triangle add up to 180°.", "三角形的内角和是180°。"},
    {"DemoHost", "Click selects (Ctrl adds), a right click on a selected object opens its menu, a double click follows its link.",
     "Click selects (Ctrl adds), a right click on a selected object opens its menu, a double click follows its link.",
     "单击选中（按住 Ctrl 添加），右键单击选中的对象打开其菜单，双击跟随其链接。"},
    {"DemoHost", "Slides", "Slides", "幻灯片"},
    {"DemoHost", "New slide", "New slide", "新建幻灯片"},
    {"DemoWindow", "Canvas of the host (%1)", "Canvas of the host (%1)", "宿主的画布（%1）"},
    {"DemoWindow", "Commands received", "Commands received", "收到的命令"},
    {"DemoWindow", "&Widgets", "&Widgets", "部件(&W)"},
    {"SlideSettingDemo", "Preparation", "Preparation", "备课"},
    {"SlideSettingDemo", "Teaching", "Teaching", "授课"},
    {"SlideSettingDemo", "Previous page", "Previous page", "上一页"},
    {"SlideSettingDemo", "Next page", "Next page", "下一页"},
    {"SlideSettingDemo", "Page %1 of %2", "Page %1 of %2", "第 %1 页，共 %2 页"},
    {"SlideSettingDemo", "Click an object (Shift or Ctrl adds it), right-click it for its menu, double-click it to follow its link.",
     "Click an object (Shift or Ctrl adds it), right-click it for its menu, double-click it to follow its link.",
     "单击对象（按住 Shift 或 Ctrl 添加），右键单击打开其菜单，双击跟随其链接。"},
    {"ExampleSubjectTools", "Mechanics", "Mechanics", "力学"},
    {"ExampleSubjectTools", "Spring", "Spring", "弹簧"},
    {"ExampleSubjectTools", "Pulley", "Pulley", "滑轮"},
    {"ExampleSubjectTools", "Incline", "Incline", "斜面"},
    {"ExampleSubjectTools", "Timer", "Timer", "秒表"},
    {"ExampleSubjectTools", "Electricity", "Electricity", "电学"},
    {"ExampleSubjectTools", "Battery", "Battery", "电池"},
    {"ExampleSubjectTools", "Bulb", "Bulb", "灯泡"},
    {"ExampleSubjectTools", "Switch", "Switch", "开关"},
    {"ExampleSubjectTools", "Resistor", "Resistor", "电阻"},
    {"ExampleSubjectTools", "Ammeter", "Ammeter", "电流表"},
    {"ExampleSubjectTools", "Voltmeter", "Voltmeter", "电压表"},
    {"ExampleSubjectTools", "Rheostat", "Rheostat", "滑动变阻器"},
    {"ExampleSubjectTools", "Optics", "Optics", "光学"},
    {"ExampleSubjectTools", "Lens", "Lens", "凸透镜"},
    {"ExampleSubjectTools", "Prism", "Prism", "三棱镜"},
    {"ExampleSubjectTools", "Geometry", "Geometry", "几何"},
    {"ExampleSubjectTools", "Compass", "Compass", "圆规"},
    {"ExampleSubjectTools", "Protractor", "Protractor", "量角器"},
    {"ExampleSubjectTools", "Axes", "Axes", "坐标轴"},
    {"ExampleSubjectTools", "Functions", "Functions", "函数"},
    {"ExampleSubjectTools", "Plotter", "Plotter", "函数绘图"},
    {"ExampleSubjectTools", "Characters", "Characters", "汉字"},
    {"ExampleSubjectTools", "Glossary", "Glossary", "字典"},
    {"ExampleSubjectTools", "Pinyin", "Pinyin", "拼音"},
    {"ExampleSubjectTools", "Strokes", "Strokes", "笔画"},
    {"ExampleSubjectTools", "Phonetics", "Phonetics", "音标"},
    {"ExampleSubjectTools", "Writing", "Writing", "书写"},
    {"ExampleSubjectTools", "Grid", "Grid", "田字格"},
};

QString key(const char *context, const char *source)
{
    // The line break keeps the two parts apart. Without it, context "Ab" with source "c" and
    // context "A" with source "bc" would share the key "Abc".
    return QString::fromUtf8(context) + QLatin1Char('\n') + QString::fromUtf8(source);
}

}

ExampleHostTranslator::ExampleHostTranslator(const QString &language, QObject *parent)
    : QTranslator(parent)
{
    // Loads the texts at once, so the translator can answer as soon as it is constructed.
    setLanguage(language);
}

void ExampleHostTranslator::setLanguage(const QString &language)
{
    // Cleared before the language is checked, so switching to an unsupported language doesn't
    // leave the previous one's texts in use.
    m_texts.clear();
    // Only the full name matches: "zh" or "zh_TW" selects neither column and ends at the return
    // below.
    const bool chinese = language == QLatin1String("zh_CN");
    if (!chinese && language != QLatin1String("en_US"))
        return;
    // The column is chosen here, once per load, so a lookup needn't know the language. This sends
    // no language change event, so texts already shown stay as they are until something
    // retranslates them.
    for (const HostText &text : kTexts)
        m_texts.insert(key(text.context, text.source), QString::fromUtf8(chinese ? text.chinese : text.english));
}

// Neither the disambiguation nor the count affects the result: a text has one form for every `n`,
// and two uses that differ only in their disambiguation get the same translation.
QString ExampleHostTranslator::translate(const char *context, const char *sourceText, const char *disambiguation, int n) const
{
    // An unknown text gives a null string, which tells Qt that this translator has no entry; it
    // then tries the other installed translators and finally shows the source text. Returning the
    // source text here would stop that search.
    Q_UNUSED(disambiguation)
    Q_UNUSED(n)
    return m_texts.value(key(context, sourceText));
}
