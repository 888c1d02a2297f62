<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>QObject</name>
    <message>
        <source>ID_SLIDE_CUT</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>ID_SLIDE_COPY</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>ID_SLIDE_PASTE</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>ID_SLIDE_DELETE</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>ID_SLIDE_UP</source>
        <translation>Move Up</translation>
    </message>
    <message>
        <source>ID_SLIDE_DOWN</source>
        <translation>Move Down</translation>
    </message>
    <message>
        <source>ID_SLIDE_TOP</source>
        <translation>Move to Top</translation>
    </message>
    <message>
        <source>ID_SLIDE_BOTTOM</source>
        <translation>Move to Bottom</translation>
    </message>
</context>
</TS>
