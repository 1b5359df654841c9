-- policytype.dat: Kinds of policy the insurer sells.
-- Built into one SQLite file by "formtrak-refdata build-demo"; the index
-- names, primary flags and compression live in "_indexes" (see docs/refdata-sqlite.md).

CREATE TABLE "policytype" (
  "GUID"               VARCHAR(38),
  "CAPTION"            VARCHAR(80),
  "TEMPLATE"           VARCHAR(120),
  "ACTIVE"             BOOLEAN
);

CREATE UNIQUE INDEX "policytype$" ON "policytype" ("GUID");
INSERT INTO "_indexes" (sqlname, name, position, isprimary, compression) VALUES ('policytype$', '', 1, 1, 3);
CREATE INDEX "policytype$CAPTION" ON "policytype" ("CAPTION");
INSERT INTO "_indexes" (sqlname, name, position, isprimary, compression) VALUES ('policytype$CAPTION', 'CAPTION', 2, 0, 3);

INSERT INTO "policytype" VALUES ('{6F1C2E0A-1B7D-4C33-9E21-0A5D3F4B7C10}', 'ОСАГО', 'osago.xml', 1);
INSERT INTO "policytype" VALUES ('{9A2B4C6D-8E0F-4A1B-B2C3-D4E5F6071829}', 'Страхование имущества', 'property.xml', 1);
