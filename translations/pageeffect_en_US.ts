<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>QObject</name>
    <message>
        <source>ID_MATH_3D_OpenglVersion</source>
        <translation>The transitions need a newer version of OpenGL than this computer offers.</translation>
    </message>
</context>
</TS>
