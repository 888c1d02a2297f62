<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>QObject</name>
    <message>
        <source>ID_TOOL_COMPASS</source>
        <translation>Compass</translation>
    </message>
    <message>
        <source>ID_TOOL_RULER</source>
        <translation>Ruler</translation>
    </message>
    <message>
        <source>ID_TOOL_PROTRACTOR</source>
        <translation>Protractor</translation>
    </message>
    <message>
        <source>ID_TOOL_SPOTLIGHT</source>
        <translation>Spotlight</translation>
    </message>
    <message>
        <source>ID_TOOL_CURTAIN</source>
        <translation>Curtain</translation>
    </message>
    <message>
        <source>ID_TOOL_SCREENKEYBOARD</source>
        <translation>Screen keyboard</translation>
    </message>
    <message>
        <source>ID_TOOL_CLOCK_TIMER</source>
        <translation>Timer</translation>
    </message>
    <message>
        <source>ID_SYSTEM_SETUP_K1</source>
        <translation>K1</translation>
    </message>
    <message>
        <source>ID_SYSTEM_SETUP_SHORTCUT_KEY</source>
        <translation>Shortcut keys</translation>
    </message>
    <message>
        <source>ID_SYSTEM_SETUP_LANGUAGE</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>ID_SYSTEM_SETUP_CHINESE</source>
        <translation>Chinese</translation>
    </message>
    <message>
        <source>ID_SYSTEM_SETUP_ENGLISH</source>
        <translation>English</translation>
    </message>
    <message>
        <source>ID_SYSTEM_SETUP_RUSSIAN</source>
        <translation>Russian</translation>
    </message>
    <message>
        <source>ID_SYSTEM_SETUP_PAGE_BACKGROUND</source>
        <translation>Page ratio</translation>
    </message>
    <message>
        <source>ID_SYSTEM_SETUP_TEXT</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>ID_SYSTEM_SETUP_DRAWING</source>
        <translation>Drawing</translation>
    </message>
    <message>
        <source>ID_SYSTEM_SETUP_LINE_COLOR</source>
        <translation>Pen colour</translation>
    </message>
    <message>
        <source>ID_SYSTEM_SETUP_WATERING_COLOR</source>
        <translation>Highlighter colour</translation>
    </message>
    <message>
        <source>ID_SYSTEM_SETUP_LINEAR</source>
        <translation>Line width</translation>
    </message>
    <message>
        <source>ID_SYSTEM_SETUP_TEACHING_BACKGROUND</source>
        <translation>Teaching background</translation>
    </message>
    <message>
        <source>ID_SYSTEM_SETUP_OPEN_SOFTWARE_SAVED</source>
        <translation>Auto-save every</translation>
    </message>
    <message>
        <source>ID_SYSTEM_SETUP_MINUTES</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>ID_SYSTEM_SETUP_OPENDELETE</source>
        <translation>Delete gesture</translation>
    </message>
    <message>
        <source>ID_SYSTEM_SETUP_SHOWPAGENUMBER</source>
        <translation>Show page numbers</translation>
    </message>
    <message>
        <source>ID_SYSTEM_SETUP_CURTAIN</source>
        <translation>Curtain</translation>
    </message>
    <message>
        <source>ID_SYSTEM_SETUP_SLIDE_TIP</source>
        <translation>How should the slides meet the new proportion?</translation>
    </message>
    <message>
        <source>ID_SYSTEM_SETUP_SLIDE_ADAPT</source>
        <translation>Adapt</translation>
    </message>
    <message>
        <source>ID_SYSTEM_SETUP_SLIDE_FILL</source>
        <translation>Fill</translation>
    </message>
    <message>
        <source>ID_SYSTEM_SETUP_SLIDEUPDATE_SAVE</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>ID_SYSTEM_SETUP_SLIDEUPDATE_CANCAL</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>MainMenuSetupAndQuick</name>
    <message>
        <source>4:3</source>
        <translation>4:3</translation>
    </message>
    <message>
        <source>16:9</source>
        <translation>16:9</translation>
    </message>
    <message>
        <source>16:10</source>
        <translation>16:10</translation>
    </message>
</context>
</TS>
