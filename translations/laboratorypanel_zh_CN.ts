<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>QObject</name>
    <message>
        <source>ID_RESOURCE_SUBJECT_EXPERIMENT</source>
        <translation>学科实验室</translation>
    </message>
    <message>
        <source>ID_RESOURCE_SUBJECT_EXPERIMENT_NONE</source>
        <translation>本学科暂无实验。</translation>
    </message>
</context>
</TS>
