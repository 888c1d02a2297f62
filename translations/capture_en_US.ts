<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>QObject</name>
    <message>
        <source>ID_TOOL_SCREENCAPTURER_CUR_SLIDE</source>
        <translation>Insert into the current slide</translation>
    </message>
    <message>
        <source>ID_TOOL_SCREENCAPTURER_NEXT_SLIDE</source>
        <translation>Insert into a new slide</translation>
    </message>
    <message>
        <source>ID_TOOL_SCREENCAPTURER_SAVE_EXTERNAL</source>
        <translation>Save to a file</translation>
    </message>
    <message>
        <source>ID_ZB_FILE_SAVE</source>
        <translation>Save</translation>
    </message>
</context>
<context>
    <name>ZBScreenshotTool</name>
    <message>
        <source>PNG Images(*.png)</source>
        <translation>PNG Images(*.png)</translation>
    </message>
</context>
<context>
    <name>ZBScreenshotToolpanel</name>
    <message>
        <source>PNG Images(*.png)</source>
        <translation>PNG Images(*.png)</translation>
    </message>
</context>
</TS>
