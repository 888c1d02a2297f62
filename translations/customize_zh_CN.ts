<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>QObject</name>
    <message>
        <source>ID_CUSTOMIZE_TITLE</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>ID_CUSTOMIZE_ADD_TO_TOOLBAR</source>
        <translation>将命令拖到工具栏即可添加</translation>
    </message>
    <message>
        <source>ID_CUSTOMIZE_CATEGORIES</source>
        <translation>类别</translation>
    </message>
    <message>
        <source>ID_CUSTOMIZE_COMMANDS</source>
        <translation>命令</translation>
    </message>
    <message>
        <source>ID_CUSTOMIZE_MAIN_TOOLBAR</source>
        <translation>主工具栏</translation>
    </message>
    <message>
        <source>ID_SYSTEM_SETUP_CLOSE</source>
        <translation>关闭</translation>
    </message>
</context>
</TS>
