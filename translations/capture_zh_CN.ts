<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>QObject</name>
    <message>
        <source>ID_TOOL_SCREENCAPTURER_CUR_SLIDE</source>
        <translation>插入当前页</translation>
    </message>
    <message>
        <source>ID_TOOL_SCREENCAPTURER_NEXT_SLIDE</source>
        <translation>插入新页</translation>
    </message>
    <message>
        <source>ID_TOOL_SCREENCAPTURER_SAVE_EXTERNAL</source>
        <translation>保存到文件</translation>
    </message>
    <message>
        <source>ID_ZB_FILE_SAVE</source>
        <translation>保存</translation>
    </message>
</context>
<context>
    <name>ZBScreenshotTool</name>
    <message>
        <source>PNG Images(*.png)</source>
        <translation>PNG 图片(*.png)</translation>
    </message>
</context>
<context>
    <name>ZBScreenshotToolpanel</name>
    <message>
        <source>PNG Images(*.png)</source>
        <translation>PNG 图片(*.png)</translation>
    </message>
</context>
</TS>
