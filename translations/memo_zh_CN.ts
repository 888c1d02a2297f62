<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>QObject</name>
    <message>
        <source>ID_SMOOTHPEN_eb4849</source>
        <translation>红色笔</translation>
    </message>
    <message>
        <source>ID_SMOOTHPEN_333333</source>
        <translation>黑色笔</translation>
    </message>
    <message>
        <source>ID_SMOOTHPEN_213faf</source>
        <translation>蓝色笔</translation>
    </message>
</context>
</TS>
