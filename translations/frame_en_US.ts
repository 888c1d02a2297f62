<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>QObject</name>
    <message>
        <source>ID_SLIDE_NEXT</source>
        <translation>Next Page</translation>
    </message>
    <message>
        <source>ID_SLIDE_PREVIOUS</source>
        <translation>Previous Page</translation>
    </message>
    <message>
        <source>ID_ZB_SLIDE_NEW</source>
        <translation>New Page</translation>
    </message>
</context>
</TS>
