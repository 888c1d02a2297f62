<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>QObject</name>
    <message>
        <source>ID_SMOOTHPEN_eb4849</source>
        <translation>Red pen</translation>
    </message>
    <message>
        <source>ID_SMOOTHPEN_333333</source>
        <translation>Black pen</translation>
    </message>
    <message>
        <source>ID_SMOOTHPEN_213faf</source>
        <translation>Blue pen</translation>
    </message>
</context>
</TS>
