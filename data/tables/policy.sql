-- policy.dat: Policies issued.
-- Built into one SQLite file by "formtrak-refdata build-demo"; the index
-- names, primary flags and compression live in "_indexes" (see docs/refdata-sqlite.md).

CREATE TABLE "policy" (
  "ID"                 INTEGER,
  "CODE"               INTEGER,
  "UID"                VARCHAR(38),
  "DOC_SERIES"         VARCHAR(4),
  "DOC_NUMBER"         VARCHAR(20),
  "STICKER_NUMBER"     VARCHAR(20),
  "AGENT_CODE"         VARCHAR(12),
  "INSUR_DATE"         DATE,
  "INSUR_DATEEND"      DATE,
  "ARCHIVE"            BOOLEAN,
  "COMPL"              INTEGER,
  "_COMPL"             INTEGER,
  "STATUS_PRS"         INTEGER,
  "DISCOUNT"           NUMERIC(5,2),
  "INSURER_NAME"       VARCHAR(120),
  "INSUR_PREMIUM"      NUMERIC(12,2)
);

CREATE UNIQUE INDEX "policy$" ON "policy" ("ID");
INSERT INTO "_indexes" (sqlname, name, position, isprimary, compression) VALUES ('policy$', '', 1, 1, 3);
CREATE INDEX "policy$BYCODE" ON "policy" ("CODE", "UID", "DOC_NUMBER");
INSERT INTO "_indexes" (sqlname, name, position, isprimary, compression) VALUES ('policy$BYCODE', 'BYCODE', 2, 0, 3);
CREATE INDEX "policy$AGUIDATE" ON "policy" ("AGENT_CODE", "UID", "INSUR_DATE");
INSERT INTO "_indexes" (sqlname, name, position, isprimary, compression) VALUES ('policy$AGUIDATE', 'AGUIDATE', 3, 0, 3);
CREATE INDEX "policy$BYUID" ON "policy" ("UID", "CODE");
INSERT INTO "_indexes" (sqlname, name, position, isprimary, compression) VALUES ('policy$BYUID', 'BYUID', 4, 0, 3);
CREATE INDEX "policy$DOC_NUMBER" ON "policy" ("DOC_NUMBER");
INSERT INTO "_indexes" (sqlname, name, position, isprimary, compression) VALUES ('policy$DOC_NUMBER', 'DOC_NUMBER', 5, 0, 3);
CREATE INDEX "policy$STICKER_NUMBER" ON "policy" ("STICKER_NUMBER");
INSERT INTO "_indexes" (sqlname, name, position, isprimary, compression) VALUES ('policy$STICKER_NUMBER', 'STICKER_NUMBER', 6, 0, 3);
CREATE INDEX "policy$ARCHIVE" ON "policy" ("ARCHIVE");
INSERT INTO "_indexes" (sqlname, name, position, isprimary, compression) VALUES ('policy$ARCHIVE', 'ARCHIVE', 7, 0, 3);
CREATE INDEX "policy$INSUR_DATE" ON "policy" ("INSUR_DATE");
INSERT INTO "_indexes" (sqlname, name, position, isprimary, compression) VALUES ('policy$INSUR_DATE', 'INSUR_DATE', 8, 0, 3);
CREATE INDEX "policy$INSUR_DATEEND" ON "policy" ("INSUR_DATEEND");
INSERT INTO "_indexes" (sqlname, name, position, isprimary, compression) VALUES ('policy$INSUR_DATEEND', 'INSUR_DATEEND', 9, 0, 3);
CREATE INDEX "policy$COMPL" ON "policy" ("COMPL");
INSERT INTO "_indexes" (sqlname, name, position, isprimary, compression) VALUES ('policy$COMPL', 'COMPL', 10, 0, 3);
CREATE INDEX "policy$_COMPL" ON "policy" ("_COMPL");
INSERT INTO "_indexes" (sqlname, name, position, isprimary, compression) VALUES ('policy$_COMPL', '_COMPL', 11, 0, 3);
CREATE INDEX "policy$STATUSPRS" ON "policy" ("STATUS_PRS");
INSERT INTO "_indexes" (sqlname, name, position, isprimary, compression) VALUES ('policy$STATUSPRS', 'STATUSPRS', 12, 0, 3);
CREATE INDEX "policy$DISCOUNT" ON "policy" ("DISCOUNT");
INSERT INTO "_indexes" (sqlname, name, position, isprimary, compression) VALUES ('policy$DISCOUNT', 'DISCOUNT', 13, 0, 3);

INSERT INTO "policy" VALUES (1, 1, '{A1B2C3D4-0001-4000-8000-000000000001}', 'АА', '0123456', 'ST-10001', 'A0012', '2024-03-01', '2025-02-28', 0, 1, 0, 0, 5.0, 'Коваленко Сергей Николаевич', 1250.0);
