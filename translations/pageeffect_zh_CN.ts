<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>QObject</name>
    <message>
        <source>ID_MATH_3D_OpenglVersion</source>
        <translation>当前计算机的 OpenGL 版本过低，无法播放页面切换效果。</translation>
    </message>
</context>
</TS>
