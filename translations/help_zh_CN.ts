<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>QObject</name>
    <message>
        <source>ID_SYSTEM_QUICK</source>
        <translation>快捷方式</translation>
    </message>
    <message>
        <source>ID_SYSTEM_HELP</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>ID_SYSTEM_HELP_USERSMANUAL</source>
        <translation>用户手册</translation>
    </message>
    <message>
        <source>ID_WARNINGBOX_HELPFILES</source>
        <translation>找不到用户手册。</translation>
    </message>
</context>
</TS>
