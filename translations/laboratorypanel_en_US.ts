<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>QObject</name>
    <message>
        <source>ID_RESOURCE_SUBJECT_EXPERIMENT</source>
        <translation>Laboratory</translation>
    </message>
    <message>
        <source>ID_RESOURCE_SUBJECT_EXPERIMENT_NONE</source>
        <translation>This subject has no experiments yet.</translation>
    </message>
</context>
</TS>
