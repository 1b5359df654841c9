-- agenttype.dat: Kinds of agent.
-- Built into one SQLite file by "formtrak-refdata build-demo"; the index
-- names, primary flags and compression live in "_indexes" (see docs/refdata-sqlite.md).

CREATE TABLE "agenttype" (
  "VALUE"              INTEGER,
  "CAPTION"            VARCHAR(80)
);

CREATE UNIQUE INDEX "agenttype$" ON "agenttype" ("VALUE");
INSERT INTO "_indexes" (sqlname, name, position, isprimary, compression) VALUES ('agenttype$', '', 1, 1, 3);

INSERT INTO "agenttype" VALUES (1, 'Штатный агент');
INSERT INTO "agenttype" VALUES (2, 'Внештатный агент');
INSERT INTO "agenttype" VALUES (3, 'Агентство');
