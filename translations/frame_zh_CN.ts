<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>QObject</name>
    <message>
        <source>ID_SLIDE_NEXT</source>
        <translation>下一页</translation>
    </message>
    <message>
        <source>ID_SLIDE_PREVIOUS</source>
        <translation>上一页</translation>
    </message>
    <message>
        <source>ID_ZB_SLIDE_NEW</source>
        <translation>新建页</translation>
    </message>
</context>
</TS>
