-- Detail-list database, built into OxDetailList.db by build-database.cmake.
--
-- CategoryParameter: the parameters each category offers as columns, in Position order.
--   CategoryGuid and DefinitionGuid are written as "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}",
--   upper case. ValueType: 0 none, 1 yes/no, 2 integer, 3 decimal, 4 text (an enumeration
--   shown by its names, such as the concrete strength grade, is text). A sub-category also
--   offers the parameters of its top category.
-- HiddenParameter: names never offered as columns for a category ("*": every category).

CREATE TABLE CategoryParameter (
    CategoryGuid    TEXT    NOT NULL,
    Position        INTEGER NOT NULL,
    Name            TEXT    NOT NULL,
    ValueType       INTEGER NOT NULL,
    DefinitionGuid  TEXT    NOT NULL DEFAULT '',
    IsTypeParameter INTEGER NOT NULL DEFAULT 0,
    IsReadOnly      INTEGER NOT NULL DEFAULT 0,
    DriveExpression TEXT    NOT NULL DEFAULT '',
    PRIMARY KEY (CategoryGuid, Position)
);

CREATE TABLE HiddenParameter (
    CategoryGuid TEXT NOT NULL,
    Name         TEXT NOT NULL,
    PRIMARY KEY (CategoryGuid, Name)
);

-- Categories share parameter sets; the sets and their members live only while this script runs.
CREATE TEMP TABLE ParameterSet (SetName TEXT, Position INTEGER, Name TEXT, ValueType INTEGER, DefinitionGuid TEXT);
CREATE TEMP TABLE CategorySet (CategoryGuid TEXT, Comment TEXT, SetName TEXT);

INSERT INTO ParameterSet VALUES
    ('concrete', 1, '所属楼层', 4, '{E2C6A525-1246-5723-B746-3E4C7C3D51C4}'),
    ('concrete', 2, '混凝土强度等级', 4, '{71C29F38-73BD-5058-8E26-2351D2CC4A93}'),
    ('concrete', 3, '长度', 3, '{0125F8F8-7016-5468-8C35-70C532780B31}'),
    ('concrete', 4, '宽度', 3, '{29722BD4-0ED8-5B03-937C-EF99CFA9D4F0}'),
    ('concrete', 5, '高度', 3, '{6471B5F4-A5B6-5F4B-B715-0A9B74BFC536}'),
    ('concrete', 6, '厚度', 3, '{88DF5306-65AF-5F0E-BC03-C6A6CAAAFB68}'),
    ('concrete', 7, '面积', 3, '{4605145B-3EFE-5402-821D-162D8D5BE547}'),
    ('concrete', 8, '体积', 3, '{C3FF685B-B73C-5EFF-B0DE-38B714C27F90}'),
    ('concrete', 9, '模板接触面积', 3, '{CC71B374-667C-5F69-BA35-7EACFE34FF9D}'),
    ('concrete', 10, '材料', 4, '{EBD4D1AB-212D-5046-A339-E12D501BCF5E}');

INSERT INTO ParameterSet VALUES
    ('opening', 1, '所属楼层', 4, '{E2C6A525-1246-5723-B746-3E4C7C3D51C4}'),
    ('opening', 2, '宽度', 3, '{29722BD4-0ED8-5B03-937C-EF99CFA9D4F0}'),
    ('opening', 3, '高度', 3, '{6471B5F4-A5B6-5F4B-B715-0A9B74BFC536}'),
    ('opening', 4, '面积', 3, '{4605145B-3EFE-5402-821D-162D8D5BE547}'),
    ('opening', 5, '材料', 4, '{EBD4D1AB-212D-5046-A339-E12D501BCF5E}');

INSERT INTO ParameterSet VALUES
    ('machinery', 1, '所属楼层', 4, '{E2C6A525-1246-5723-B746-3E4C7C3D51C4}'),
    ('machinery', 2, '名称', 4, '{76185BD8-D577-5F27-A862-779DFEED6D77}'),
    ('machinery', 3, '规格型号', 4, '{E1A1420E-813C-51DC-98AC-84F8AE91D058}'),
    ('machinery', 4, '单位', 4, '{F11DB2CE-AB3B-5AFC-A43C-364D86B95507}'),
    ('machinery', 5, '单价', 3, '{6408094F-C2E7-52A9-B808-78E39849381F}'),
    ('machinery', 6, '工程数量', 3, '{BC5255AF-F6EF-5FC8-9364-F7533273EE0B}'),
    ('machinery', 7, '额定功率', 3, '{CE464BB7-347C-514A-B75B-69A9EC0F99F2}'),
    ('machinery', 8, '周期', 3, '{E8761138-7251-5B48-9F8E-BA03C06A59B9}'),
    ('machinery', 9, '周期单位', 4, '{5C3BBCDF-9B70-523F-B26F-CE6EEF2349FF}'),
    ('machinery', 10, '周期单价', 3, '{72CB3535-7E26-5F52-8D8E-B8BB3072961E}');

INSERT INTO ParameterSet VALUES
    ('facility', 1, '所属楼层', 4, '{E2C6A525-1246-5723-B746-3E4C7C3D51C4}'),
    ('facility', 2, '名称', 4, '{76185BD8-D577-5F27-A862-779DFEED6D77}'),
    ('facility', 3, '材质', 4, '{46E1C80F-9BE6-5BB0-8428-8D4EB63CE080}'),
    ('facility', 4, '单位', 4, '{F11DB2CE-AB3B-5AFC-A43C-364D86B95507}'),
    ('facility', 5, '单价', 3, '{6408094F-C2E7-52A9-B808-78E39849381F}'),
    ('facility', 6, '工程数量', 3, '{BC5255AF-F6EF-5FC8-9364-F7533273EE0B}'),
    ('facility', 7, '周期', 3, '{E8761138-7251-5B48-9F8E-BA03C06A59B9}'),
    ('facility', 8, '周期单位', 4, '{5C3BBCDF-9B70-523F-B26F-CE6EEF2349FF}'),
    ('facility', 9, '周期单价', 3, '{72CB3535-7E26-5F52-8D8E-B8BB3072961E}');

INSERT INTO CategorySet VALUES
    ('{DC9E8AE6-89AE-580E-906E-B1D88CFFD41D}', '墙', 'concrete'),
    ('{E70391D9-200B-5D1D-9F59-4D690AC1ED73}', '梁', 'concrete'),
    ('{A400E5B2-56C1-5629-AEA4-01187429204E}', '柱', 'concrete'),
    ('{28B7F2A9-73FD-5FE2-80E6-D55E5B25428D}', '基础构件', 'concrete'),
    ('{7F90308A-0E88-5561-ADD1-A24FDD028877}', '柱帽', 'concrete'),
    ('{9A6ED163-25A9-5927-80CF-D30EA2F9201B}', '柱墩', 'concrete'),
    ('{9DE107FC-2EDE-5987-8B4F-0CDFBCCDF9F6}', '腋角', 'concrete'),
    ('{0F2C608A-8DF4-5DD1-AE98-768F27897F5F}', '板', 'concrete'),
    ('{A3253C0D-A4EE-52B9-A561-2B350F8B2EE2}', '屋面', 'concrete'),
    ('{E00D7E62-B949-5D9E-8FAE-E2617C71047E}', '挑檐', 'concrete'),
    ('{5A71E5DE-A562-5201-AD72-9DDAB9AA3B1E}', '楼梯', 'concrete'),
    ('{23365845-A154-5479-A8DF-7F8A872140C2}', '组合楼梯', 'concrete'),
    ('{DCF5026A-F209-54C3-87EF-9F089B1C5DDF}', '条形基础', 'concrete'),
    ('{7F1923B1-A2EA-5834-8E6E-C6863AD987C0}', '筏板基础', 'concrete'),
    ('{4B7F68B2-3878-5CCE-8BF1-1DA8E51BB51B}', '门', 'opening'),
    ('{15C0F8F1-CDA2-5C4C-B997-1794BCE8D4F5}', '窗', 'opening'),
    ('{C7B003C5-BAD0-5D26-8014-2283FF4E346E}', '施工机械', 'machinery'),
    ('{66AE3F10-EBA8-5DED-8E7E-AB07472E52E6}', '临时设施', 'facility');

INSERT INTO CategoryParameter (CategoryGuid, Position, Name, ValueType, DefinitionGuid)
SELECT c.CategoryGuid, p.Position, p.Name, p.ValueType, p.DefinitionGuid
FROM CategorySet AS c JOIN ParameterSet AS p ON p.SetName = c.SetName
ORDER BY c.CategoryGuid, p.Position;

-- The statistical type is a tag that selects the elements of a list, not a value to show.
INSERT INTO HiddenParameter VALUES ('*', '统计类型');
